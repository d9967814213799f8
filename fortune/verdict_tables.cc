#include "fortune/verdict_tables.h"

#include <string_view>

namespace teller {

namespace {

constexpr EpithetRow epithet(Text nominative, Text instrumental, Text prepositional) {
  return {nominative, nominative, instrumental, prepositional};
}

constexpr EpithetRow credit(Text self, Text workAndHome, Text beloved) {
  return {self, workAndHome, workAndHome, beloved};
}

}  // namespace

// The blanks after many epithets are part of the text and vary from row to row; the
// Cyrillic spelling of a padded cell is padded to the same width on the screen. The
// beloved line's opening ends in "kak o " in Latin but in "как " in Cyrillic, where the
// preposition's form depends on the word after it, so each Cyrillic beloved cell carries it.
constexpr std::array<EpithetRow, kEpithetRows> kEpithets = {{
    epithet({"lignik-durachok", "лыжник-дурачок"}, {"lignikom-durachokom", "лыжником-дурачком"},
            {"lignike-durachke", "о лыжнике-дурачке"}),
    epithet({"alkogolik", "алкоголик"}, {"alkogolikom", "алкоголиком"},
            {"alkogolike", "об алкоголике"}),
    epithet({"bolvan   ", "болван   "}, {"bolvanom   ", "болваном   "},
            {"bolvane   ", "о болване   "}),
    epithet({"coldun   ", "колдун   "}, {"coldunom   ", "колдуном   "},
            {"coldune   ", "о колдуне   "}),
    epithet({"balbes   ", "балбес   "}, {"balbesom   ", "балбесом   "},
            {"balbese   ", "о балбесе   "}),
    epithet({"psih     ", "псих     "}, {"psihom     ", "психом     "},
            {"psihe     ", "о психе     "}),
    epithet({"kakashka ", "какашка  "}, {"kakashkoi  ", "какашкой   "},
            {"kakashke  ", "о какашке   "}),
    epithet({"umnichka ", "умничка  "}, {"umnichkoi  ", "умничкой   "},
            {"umnichke  ", "об умничке   "}),
    epithet({"chudak   ", "чудак    "}, {"chudakom   ", "чудаком    "},
            {"chudake   ", "о чудаке    "}),
    epithet({"krasavez ", "красавец "}, {"krasavzem ", "красавцем "}, {"krasavze", "о красавце"}),
    epithet({"samii glavnii", "самый главный"}, {"samim glavnim", "самым главным"},
            {"samom glavnom", "о самом главном"}),
    epithet({"kozel    ", "козел    "}, {"kozlom    ", "козлом    "}, {"kozle    ", "о козле    "}),
    epithet({"lamer    ", "ламер    "}, {"lamerom   ", "ламером   "}, {"lamere   ", "о ламере   "}),
    epithet({"oboltus  ", "оболтус  "}, {"oboltusom  ", "оболтусом  "},
            {"oboltuse  ", "об оболтусе  "}),
    epithet({"narkoman ", "наркоман "}, {"narkomanom", "наркоманом"}, {"narkomane", "о наркомане"}),
    epithet({"neryaha  ", "неряха   "}, {"neryahoi   ", "неряхой    "},
            {"neryahe   ", "о неряхе    "}),
    epithet({"pigon    ", "пижон    "}, {"pigonom    ", "пижоном    "},
            {"pigone    ", "о пижоне    "}),
    epithet({"pridurok ", "придурок "}, {"pridurokom", "придурком"}, {"pridurke ", "о придурке "}),
    epithet({"razmanday", "размандяй"}, {"razmandyaem", "размандяем"},
            {"razmandaye", "о размандяе"}),
    epithet({"sosunok  ", "сосунок  "}, {"sosunkom  ", "сосунком  "}, {"sosunke  ", "о сосунке  "}),
    epithet({"lubimez tolpi", "любимец толпы"}, {"lubimezei tolpi", "любимцем толпы"},
            {"lubimeze tolpi", "о любимце толпы"}),
    epithet({"tupoi valenok", "тупой валенок"}, {"tupim valenkom", "тупым валенком"},
            {"tupom valenke", "о тупом валенке"}),
    epithet({"vonuchka ", "вонючка  "}, {"vonuchkoi ", "вонючкой  "},
            {"vonuchke  ", "о вонючке   "}),
    epithet({"durak nabitii", "дурак набитый"}, {"durakom nabitim", "дураком набитым"},
            {"durake nabitom", "о дураке набитом"}),
    epithet({"balda    ", "балда    "}, {"baldoi     ", "балдой     "},
            {"balde     ", "о балде     "}),
    epithet({"yrod     ", "урод     "}, {"yrodom     ", "уродом     "},
            {"yrode     ", "об уроде     "}),
    epithet({"zanuda   ", "зануда   "}, {"zanudoi    ", "занудой    "},
            {"zanude    ", "о зануде    "}),
    epithet({"kozlodoi ", "козлодой "}, {"kozlodoem  ", "козлодоем  "},
            {"kozlodoe  ", "о козлодое  "}),
    epithet({"otrubok  ", "отрубок  "}, {"otrubkom   ", "отрубком   "},
            {"otrubke   ", "об отрубке   "}),
    epithet({"baklan   ", "баклан   "}, {"baklanom   ", "бакланом   "},
            {"baklane   ", "о баклане   "}),
    epithet({"porosenok", "поросенок"}, {"porosenokom", "поросенком"},
            {"porosenoke", "о поросенке"}),
    epithet({"dyatel   ", "дятел    "}, {"dyatlom    ", "дятлом     "},
            {"dyatle    ", "о дятле     "}),
    epithet({"baran    ", "баран    "}, {"baranom    ", "бараном    "},
            {"barane    ", "о баране    "}),
    epithet({"fokusnik ", "фокусник "}, {"fokusnikom ", "фокусником "},
            {"fokusnike ", "о фокуснике "}),
    epithet({"gorshok  ", "горшок   "}, {"gorshkom   ", "горшком    "},
            {"gorshke   ", "о горшке    "}),
    epithet({"pupsik   ", "пупсик   "}, {"pupsikom   ", "пупсиком   "},
            {"pupsike   ", "о пупсике   "}),
    epithet({"induk    ", "индюк    "}, {"indukom    ", "индюком    "},
            {"induke    ", "об индюке    "}),
    epithet({"botanik  ", "ботаник  "}, {"botanikom  ", "ботаником  "},
            {"botanike  ", "о ботанике  "}),
    epithet({"genii    ", "гений    "}, {"geniem     ", "гением     "},
            {"genie     ", "о гении     "}),
    epithet({"lunatik  ", "лунатик  "}, {"lunatikom  ", "лунатиком  "},
            {"lunatike  ", "о лунатике  "}),
    epithet({"trus     ", "трус     "}, {"trusom     ", "трусом     "},
            {"truse     ", "о трусе     "}),
    epithet({"nudist   ", "нудист   "}, {"nudistom   ", "нудистом   "},
            {"nudiste   ", "о нудисте   "}),
    epithet({"obormot  ", "обормот  "}, {"obormotom  ", "обормотом  "},
            {"obormote  ", "об обормоте  "}),
    epithet({"svin'a   ", "свинья   "}, {"svin'ei    ", "свиньей    "},
            {"svin'e   ", "о свинье   "}),
    epithet({"gertva obborta", "жертва аборта"}, {"jertvoi obborta", "жертвой аборта"},
            {"jertve obborta", "о жертве аборта"}),
    epithet({"pofigist ", "пофигист "}, {"pofigistom ", "пофигистом "},
            {"pofigiste ", "о пофигисте "}),
    epithet({"umneishii chelovek v mire", "умнейший человек в мире"},
            {"umneishim chelovekom v mire", "умнейшим человеком в мире"},
            {"umneishem cheloveke v mire", "об умнейшем человеке в мире"}),
    epithet({"tugodum  ", "тугодум  "}, {"tugodumom  ", "тугодумом  "},
            {"tugodume  ", "о тугодуме  "}),
    epithet({"chmo podval'noe", "чмо подвальное"}, {"chmom podval'nim", "чмом подвальным"},
            {"chmo podval'nom", "о чмо подвальном"}),
    epithet({"vandal   ", "вандал   "}, {"vandalom   ", "вандалом   "},
            {"vandale   ", "о вандале   "}),
    epithet({"welikan  ", "великан  "}, {"welikanom  ", "великаном  "},
            {"welikane  ", "о великане  "}),
    epithet({"shalopai ", "шалопай  "}, {"shalopaem  ", "шалопаем   "},
            {"shalopae  ", "о шалопае   "}),
    epithet({"udachlivii", "удачливый"}, {"udachlivim ", "удачливым  "},
            {"udachlivom", "об удачливом"}),
    epithet({"liliput  ", "лилипут  "}, {"liliputom  ", "лилипутом  "},
            {"lilipute  ", "о лилипуте  "}),
    epithet({"nedotepa ", "недотепа "}, {"nedotepoi  ", "недотепой  "},
            {"nedotepe  ", "о недотепе  "}),
    epithet({"modnik   ", "модник   "}, {"modnikom   ", "модником   "},
            {"modnike   ", "о моднике   "}),
    epithet({"shesterka", "шестерка"}, {"shesterkoi ", "шестеркой  "},
            {"shesterke ", "о шестерке  "}),
    epithet({"maniak   ", "маньяк   "}, {"maniakom   ", "маньяком   "},
            {"maniake   ", "о маньяке   "}),
    epithet({"lopuh    ", "лопух    "}, {"lopuhom    ", "лопухом    "},
            {"lopuhe    ", "о лопухе    "}),
    epithet({"otlichnik", "отличник"}, {"otlichnikom", "отличником"},
            {"otlichnike", "об отличнике"}),
    epithet({"lentyai  ", "лентяй   "}, {"lentyaem   ", "лентяем    "},
            {"lentyae   ", "о лентяе    "}),
    epithet({"krasavez ", "красавец "}, {"krasavzem  ", "красавцем  "},
            {"krasavze  ", "о красавце  "}),
    epithet({"skotina  ", "скотина  "}, {"skotinoi   ", "скотиной   "},
            {"skotine   ", "о скотине   "}),
    epithet({"erunda   ", "ерунда   "}, {"erundoi    ", "ерундой    "},
            {"erunde    ", "о ерунде    "}),
    epithet({"durak beznadegnii", "дурак безнадежный"},
            {"durakom beznadegnim", "дураком безнадежным"},
            {"durake beznadegnom", "о дураке безнадежном"}),
    epithet({"loh      ", "лох      "}, {"lohom      ", "лохом      "},
            {"lohe      ", "о лохе      "}),
    epithet({"naglez   ", "наглец   "}, {"naglezom   ", "наглецом   "},
            {"nagleze   ", "о наглеце   "}),
    epithet({"bogach   ", "богач    "}, {"bogachom   ", "богачом    "},
            {"bogache   ", "о богаче    "}),
    epithet({"tvar'    ", "тварь    "}, {"tvar'u     ", "тварью     "},
            {"tvar'e    ", "о твари     "}),
    epithet({"kastrat  ", "кастрат  "}, {"kastratom  ", "кастратом  "},
            {"kastrate  ", "о кастрате  "}),
    epithet({"transsvistit", "трансвестит"}, {"transsvistitom", "трансвеститом"},
            {"transsvistite", "о трансвестите"}),
    epithet({"hlam     ", "хлам     "}, {"hlamom     ", "хламом     "},
            {"hlame     ", "о хламе     "}),
    epithet({"genial'nii chelovek", "гениальный человек"},
            {"genial'nim chelovekom", "гениальным человеком"},
            {"genial'nom cheloveke", "о гениальном человеке"}),
    epithet({"otbros obshestva", "отброс общества"}, {"otbrosom obshestva", "отбросом общества"},
            {"otbrose obshestva", "об отбросе общества"}),
    epithet({"tolstyak ", "толстяк  "}, {"tolstyakom ", "толстяком  "},
            {"tolstyake ", "о толстяке  "}),
    epithet({"ubi'za   ", "убийца   "}, {"ubi'zei    ", "убийцей    "},
            {"ubi'ze    ", "об убийце    "}),
    epithet({"obgora   ", "обжора   "}, {"obgoroi    ", "обжорой    "},
            {"obgore    ", "об обжоре    "}),
    epithet({"idiot    ", "идиот    "}, {"idiotom    ", "идиотом    "},
            {"idiote    ", "об идиоте    "}),
    epithet({"karapuz  ", "карапуз  "}, {"karapuzom  ", "карапузом  "},
            {"karapuze  ", "о карапузе  "}),
    epithet({"dryn'    ", "дрянь    "}, {"dryn'u     ", "дрянью     "},
            {"dryn'e    ", "о дряни     "}),
    epithet({"koketka  ", "кокетка  "}, {"koketkoi   ", "кокеткой   "},
            {"kokette   ", "о кокетке   "}),
    epithet({"gulena   ", "гулена   "}, {"gulenoi    ", "гуленой    "},
            {"gulene    ", "о гулене    "}),
    epithet({"babnik   ", "бабник   "}, {"babnikom   ", "бабником   "},
            {"babnike   ", "о бабнике   "}),
    epithet({"lovelas  ", "ловелас  "}, {"lovelasom  ", "ловеласом  "},
            {"lovelase  ", "о ловеласе  "}),
    epithet({"soplyak  ", "сопляк   "}, {"soplyakom  ", "сопляком   "},
            {"soplyake  ", "о сопляке   "}),
    epithet({"umnichka ", "умничка  "}, {"umnichkoi  ", "умничкой   "},
            {"umnichke  ", "об умничке   "}),
    epithet({"razvratnik", "развратник"}, {"razvratnikom", "развратником"},
            {"razvratnike", "о развратнике"}),
    epithet({"slabak   ", "слабак   "}, {"slabakom   ", "слабаком   "},
            {"slabake   ", "о слабаке   "}),
    epithet({"hilyak   ", "хиляк    "}, {"hilyakom   ", "хиляком    "},
            {"hilyak e  ", "о хиляке    "}),
    epithet({"muzikant ", "музыкант "}, {"muzikantom ", "музыкантом "},
            {"muzikante ", "о музыканте "}),
    epithet({"sex-bomba", "секс-бомба"}, {"sex-bomboi ", "секс-бомбой"},
            {"sex-bombe ", "о секс-бомбе"}),
    epithet({"mosahist ", "мазохист "}, {"mosahistom ", "мазохистом "},
            {"mosahiste ", "о мазохисте "}),
    epithet({"sadist   ", "садист   "}, {"sadistom   ", "садистом   "},
            {"sadiste   ", "о садисте   "}),
    epithet({"tupiza   ", "тупица   "}, {"tupizei    ", "тупицей    "},
            {"tupize    ", "о тупице    "}),
    epithet({"gryaznulya", "грязнуля"}, {"gryaznulei ", "грязнулей  "},
            {"gryaznule ", "о грязнуле  "}),
    epithet({"baba     ", "баба     "}, {"baboi      ", "бабой      "},
            {"babe      ", "о бабе      "}),
    epithet({"starik   ", "старик   "}, {"starikom   ", "стариком   "},
            {"starike   ", "о старике   "}),
    epithet({"rebenok  ", "ребенок  "}, {"rebenkom   ", "ребенком   "},
            {"rebenke   ", "о ребенке   "}),
    epithet({"ostolop  ", "остолоп  "}, {"ostolopom  ", "остолопом  "},
            {"ostolope  ", "об остолопе  "}),
    epithet({"pevez   ", "певец   "}, {"pevzom    ", "певцом    "}, {"pevze    ", "о певце    "}),
    epithet({"plohoi tanzor", "плохой танцор"}, {"plohim tanzorom", "плохим танцором"},
            {"plohom tanzore", "о плохом танцоре"}),
    epithet({"streptizer", "стриптизер"}, {"streptizerom", "стриптизером"},
            {"streptizere", "о стриптизере"}),
    credit({"... Korvaldes Divevudiziv", "... Корвалдес Дивевудизив"},
           {".. Korvaldes Divevudiziv", "... Корвалдес Дивевудизив"},
           {"... Korvaldese Divevudiziv", "о ... Корвалдесе Дивевудизив"}),
    credit({"... Versia programmi 2.3", "... Версия программы 2.3"},
           {".. Versia programmi 2.3 ", "... Версия программы 2.3"},
           {"... Versia programmi 2.3 ", "о ... Версия программы 2.3 "}),
    credit({"... Esli ti vidish etu stroku,tebe povezlo!",
            "... Если ты видишь эту строку, тебе повезло!"},
           {".. Esli ti vidish etu stroku,tebe povezlo!",
            "... Если ты видишь эту строку, тебе повезло!"},
           {"... Esli ti vidish etu stroku,tebe povezlo!",
            "о ... Если ты видишь эту строку, тебе повезло!"}),
}};

constexpr std::array<Text, kNationalityRows> kNationalities = {{
    {"Marsianin  ", "марсианин  "},
    {"Russkii    ", "русский    "},
    {"Inoplanetyanin", "инопланетянин"},
    {"Russkii    ", "русский    "},
    {"Ukrainez   ", "украинец   "},
    {"Russkii    ", "русский    "},
    {"Amerikanez ", "американец "},
    {"Anglichanin", "англичанин"},
    {"Armianin   ", "армянин    "},
    {"Gruzin     ", "грузин     "},
    {"Estonez    ", "эстонец    "},
    {"Latish     ", "латыш      "},
    {"Russkii, blin!", "русский, блин!"},
    {"Chukcha    ", "чукча      "},
    {"Venerianin ", "венерианин "},
    {"Germanez (Gitler-KAPUT!)", "германец (Гитлер КАПУТ!)"},
    {"Franzus    ", "француз    "},
    {"Russkii    ", "русский    "},
    {"Inoplanetyanin", "инопланетянин"},
    {"Ukrainez   ", "украинец   "},
    {"Evrei      ", "еврей      "},
    {"Russkii, chert poberi!", "русский, черт побери!"},
    {"Atlant     ", "атлант     "},
    {"Sovetskii (CCCP)", "советский (СССР)"},
    {"Armianin ", "армянин  "},
    {"Kitaez   ", "китаец   "},
    {"Eponez   ", "японец   "},
    {"Mongolez ", "монгол   "},
    {"Tatarin  ", "татарин  "},
    {"Inoplanetyanin s Al'debarana", "инопланетянин с Альдебарана"},
    {"Kanadez  ", "канадец  "},
    {"Meksikanez", "мексиканец"},
    {"Russkii  ", "русский  "},
    {"Inoplanetyanin....", "инопланетянин..."},
    {"Evrei    ", "еврей    "},
    {"Marsianin  ", "марсианин  "},
    {"Russkii  ", "русский  "},
    {"Indus    ", "индус    "},
    {"Inoplanetyanin", "инопланетянин"},
    {"Russkii  ", "русский  "},
    {"Evrei    ", "еврей    "},
    {"Anglichanin", "англичанин"},
    {"Shved    ", "швед     "},
    {"Kitaez   ", "китаец   "},
    {"Inoplanetyanin", "инопланетянин"},
    {"Russkii  ", "русский  "},
    {"Russkii  ", "русский  "},
    {"Russkii  ", "русский  "},
}};

constexpr std::array<LuckBand, kLuckBandRows> kLuckBands = {{
    {0, 19, {"Vi polnii neudachnik!", "Вы полный неудачник!"}},
    {20, 39, {"Vi srednii neudachnik!", "Вы средний неудачник!"}},
    {40,
     59,
     {"U vas est' belie i chernie polosi v gizni!", "У вас есть белые и черные полосы в жизни!"}},
    {60, 79, {"Vi dovol'no udachlivii chelovek!", "Вы довольно удачливый человек!"}},
    {80, 99, {"Vi ochen' udachlivii chelovek!", "Вы очень удачливый человек!"}},
    {100, 100, {"Vi samii udachlivii! Takogo ne bivaet", "Вы самый удачливый! Такого не бывает!"}},
}};

namespace {

// A beloved cell in Cyrillic opens with the preposition that the Latin opening ends in,
// in the form its word needs ("о болване", "об идиоте"); the rest is padded like the Latin.
constexpr bool belovedSpelledAlike(const Text& text) {
  const std::string_view cyrillic = text.in(Edition::kCyrillic);
  for (const std::string_view preposition : {"об ", "о "}) {
    if (cyrillic.starts_with(preposition)) {
      return spelledAlike(text.in(Edition::kLatin), cyrillic.substr(preposition.size()));
    }
  }
  return false;
}

constexpr bool noRowLeftEmpty() {
  for (const EpithetRow& row : kEpithets) {
    if (!spelledAlike(row.self) || !spelledAlike(row.work) || !spelledAlike(row.home) ||
        !belovedSpelledAlike(row.beloved)) {
      return false;
    }
  }
  for (const Text& row : kNationalities) {
    if (!spelledAlike(row)) return false;
  }
  for (const LuckBand& band : kLuckBands) {
    if (!spelledAlike(band.verdict)) return false;
  }
  return true;
}
static_assert(noRowLeftEmpty(),
              "every row has its text in every form and both editions, and a padded cell "
              "is as wide in Cyrillic");

constexpr bool bandsCoverEveryCount() {
  std::int32_t next = 0;
  for (const LuckBand& band : kLuckBands) {
    if (band.low != next || band.high < band.low) return false;
    next = band.high + 1;
  }
  return next == 101;
}
static_assert(bandsCoverEveryCount(), "each luck count 0 to 100 has exactly one verdict");

}  // namespace

}  // namespace teller
