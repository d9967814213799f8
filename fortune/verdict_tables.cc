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
constexpr std::array<EpithetRow, 105> kEpithets = {{
    epithet({"lignik-durachok", "лыжник-дурачок"}, {"lignikom-durachokom", "лыжником-дурачком"},
            {"lignike-durachke", "о лыжнике-дурачке"}),  // 2
    epithet({"alkogolik", "алкоголик"}, {"alkogolikom", "алкоголиком"},
            {"alkogolike", "об алкоголике"}),  // 3
    epithet({"bolvan   ", "болван   "}, {"bolvanom   ", "болваном   "},
            {"bolvane   ", "о болване   "}),  // 4
    epithet({"coldun   ", "колдун   "}, {"coldunom   ", "колдуном   "},
            {"coldune   ", "о колдуне   "}),  // 5
    epithet({"balbes   ", "балбес   "}, {"balbesom   ", "балбесом   "},
            {"balbese   ", "о балбесе   "}),  // 6
    epithet({"psih     ", "псих     "}, {"psihom     ", "психом     "},
            {"psihe     ", "о психе     "}),  // 7
    epithet({"kakashka ", "какашка  "}, {"kakashkoi  ", "какашкой   "},
            {"kakashke  ", "о какашке   "}),  // 8
    epithet({"umnichka ", "умничка  "}, {"umnichkoi  ", "умничкой   "},
            {"umnichke  ", "об умничке   "}),  // 9
    epithet({"chudak   ", "чудак    "}, {"chudakom   ", "чудаком    "},
            {"chudake   ", "о чудаке    "}),  // 10
    epithet({"krasavez ", "красавец "}, {"krasavzem ", "красавцем "},
            {"krasavze", "о красавце"}),  // 11
    epithet({"samii glavnii", "самый главный"}, {"samim glavnim", "самым главным"},
            {"samom glavnom", "о самом главном"}),  // 12
    epithet({"kozel    ", "козел    "}, {"kozlom    ", "козлом    "},
            {"kozle    ", "о козле    "}),  // 13
    epithet({"lamer    ", "ламер    "}, {"lamerom   ", "ламером   "},
            {"lamere   ", "о ламере   "}),  // 14
    epithet({"oboltus  ", "оболтус  "}, {"oboltusom  ", "оболтусом  "},
            {"oboltuse  ", "об оболтусе  "}),  // 15
    epithet({"narkoman ", "наркоман "}, {"narkomanom", "наркоманом"},
            {"narkomane", "о наркомане"}),  // 16
    epithet({"neryaha  ", "неряха   "}, {"neryahoi   ", "неряхой    "},
            {"neryahe   ", "о неряхе    "}),  // 17
    epithet({"pigon    ", "пижон    "}, {"pigonom    ", "пижоном    "},
            {"pigone    ", "о пижоне    "}),  // 18
    epithet({"pridurok ", "придурок "}, {"pridurokom", "придурком"},
            {"pridurke ", "о придурке "}),  // 19
    epithet({"razmanday", "размандяй"}, {"razmandyaem", "размандяем"},
            {"razmandaye", "о размандяе"}),  // 20
    epithet({"sosunok  ", "сосунок  "}, {"sosunkom  ", "сосунком  "},
            {"sosunke  ", "о сосунке  "}),  // 21
    epithet({"lubimez tolpi", "любимец толпы"}, {"lubimezei tolpi", "любимцем толпы"},
            {"lubimeze tolpi", "о любимце толпы"}),  // 22
    epithet({"tupoi valenok", "тупой валенок"}, {"tupim valenkom", "тупым валенком"},
            {"tupom valenke", "о тупом валенке"}),  // 23
    epithet({"vonuchka ", "вонючка  "}, {"vonuchkoi ", "вонючкой  "},
            {"vonuchke  ", "о вонючке   "}),  // 24
    epithet({"durak nabitii", "дурак набитый"}, {"durakom nabitim", "дураком набитым"},
            {"durake nabitom", "о дураке набитом"}),  // 25
    epithet({"balda    ", "балда    "}, {"baldoi     ", "балдой     "},
            {"balde     ", "о балде     "}),  // 26
    epithet({"yrod     ", "урод     "}, {"yrodom     ", "уродом     "},
            {"yrode     ", "об уроде     "}),  // 27
    epithet({"zanuda   ", "зануда   "}, {"zanudoi    ", "занудой    "},
            {"zanude    ", "о зануде    "}),  // 28
    epithet({"kozlodoi ", "козлодой "}, {"kozlodoem  ", "козлодоем  "},
            {"kozlodoe  ", "о козлодое  "}),  // 29
    epithet({"otrubok  ", "отрубок  "}, {"otrubkom   ", "отрубком   "},
            {"otrubke   ", "об отрубке   "}),  // 30
    epithet({"baklan   ", "баклан   "}, {"baklanom   ", "бакланом   "},
            {"baklane   ", "о баклане   "}),  // 31
    epithet({"porosenok", "поросенок"}, {"porosenokom", "поросенком"},
            {"porosenoke", "о поросенке"}),  // 32
    epithet({"dyatel   ", "дятел    "}, {"dyatlom    ", "дятлом     "},
            {"dyatle    ", "о дятле     "}),  // 33
    epithet({"baran    ", "баран    "}, {"baranom    ", "бараном    "},
            {"barane    ", "о баране    "}),  // 34
    epithet({"fokusnik ", "фокусник "}, {"fokusnikom ", "фокусником "},
            {"fokusnike ", "о фокуснике "}),  // 35
    epithet({"gorshok  ", "горшок   "}, {"gorshkom   ", "горшком    "},
            {"gorshke   ", "о горшке    "}),  // 36
    epithet({"pupsik   ", "пупсик   "}, {"pupsikom   ", "пупсиком   "},
            {"pupsike   ", "о пупсике   "}),  // 37
    epithet({"induk    ", "индюк    "}, {"indukom    ", "индюком    "},
            {"induke    ", "об индюке    "}),  // 38
    epithet({"botanik  ", "ботаник  "}, {"botanikom  ", "ботаником  "},
            {"botanike  ", "о ботанике  "}),  // 39
    epithet({"genii    ", "гений    "}, {"geniem     ", "гением     "},
            {"genie     ", "о гении     "}),  // 40
    epithet({"lunatik  ", "лунатик  "}, {"lunatikom  ", "лунатиком  "},
            {"lunatike  ", "о лунатике  "}),  // 41
    epithet({"trus     ", "трус     "}, {"trusom     ", "трусом     "},
            {"truse     ", "о трусе     "}),  // 42
    epithet({"nudist   ", "нудист   "}, {"nudistom   ", "нудистом   "},
            {"nudiste   ", "о нудисте   "}),  // 43
    epithet({"obormot  ", "обормот  "}, {"obormotom  ", "обормотом  "},
            {"obormote  ", "об обормоте  "}),  // 44
    epithet({"svin'a   ", "свинья   "}, {"svin'ei    ", "свиньей    "},
            {"svin'e   ", "о свинье   "}),  // 45
    epithet({"gertva obborta", "жертва аборта"}, {"jertvoi obborta", "жертвой аборта"},
            {"jertve obborta", "о жертве аборта"}),  // 46
    epithet({"pofigist ", "пофигист "}, {"pofigistom ", "пофигистом "},
            {"pofigiste ", "о пофигисте "}),  // 47
    epithet({"umneishii chelovek v mire", "умнейший человек в мире"},
            {"umneishim chelovekom v mire", "умнейшим человеком в мире"},
            {"umneishem cheloveke v mire", "об умнейшем человеке в мире"}),  // 48
    epithet({"tugodum  ", "тугодум  "}, {"tugodumom  ", "тугодумом  "},
            {"tugodume  ", "о тугодуме  "}),  // 49
    epithet({"chmo podval'noe", "чмо подвальное"}, {"chmom podval'nim", "чмом подвальным"},
            {"chmo podval'nom", "о чмо подвальном"}),  // 50
    epithet({"vandal   ", "вандал   "}, {"vandalom   ", "вандалом   "},
            {"vandale   ", "о вандале   "}),  // 51
    epithet({"welikan  ", "великан  "}, {"welikanom  ", "великаном  "},
            {"welikane  ", "о великане  "}),  // 52
    epithet({"shalopai ", "шалопай  "}, {"shalopaem  ", "шалопаем   "},
            {"shalopae  ", "о шалопае   "}),  // 53
    epithet({"udachlivii", "удачливый"}, {"udachlivim ", "удачливым  "},
            {"udachlivom", "об удачливом"}),  // 54
    epithet({"liliput  ", "лилипут  "}, {"liliputom  ", "лилипутом  "},
            {"lilipute  ", "о лилипуте  "}),  // 55
    epithet({"nedotepa ", "недотепа "}, {"nedotepoi  ", "недотепой  "},
            {"nedotepe  ", "о недотепе  "}),  // 56
    epithet({"modnik   ", "модник   "}, {"modnikom   ", "модником   "},
            {"modnike   ", "о моднике   "}),  // 57
    epithet({"shesterka", "шестерка"}, {"shesterkoi ", "шестеркой  "},
            {"shesterke ", "о шестерке  "}),  // 58
    epithet({"maniak   ", "маньяк   "}, {"maniakom   ", "маньяком   "},
            {"maniake   ", "о маньяке   "}),  // 59
    epithet({"lopuh    ", "лопух    "}, {"lopuhom    ", "лопухом    "},
            {"lopuhe    ", "о лопухе    "}),  // 60
    epithet({"otlichnik", "отличник"}, {"otlichnikom", "отличником"},
            {"otlichnike", "об отличнике"}),  // 61
    epithet({"lentyai  ", "лентяй   "}, {"lentyaem   ", "лентяем    "},
            {"lentyae   ", "о лентяе    "}),  // 62
    epithet({"krasavez ", "красавец "}, {"krasavzem  ", "красавцем  "},
            {"krasavze  ", "о красавце  "}),  // 63
    epithet({"skotina  ", "скотина  "}, {"skotinoi   ", "скотиной   "},
            {"skotine   ", "о скотине   "}),  // 64
    epithet({"erunda   ", "ерунда   "}, {"erundoi    ", "ерундой    "},
            {"erunde    ", "о ерунде    "}),  // 65
    epithet({"durak beznadegnii", "дурак безнадежный"},
            {"durakom beznadegnim", "дураком безнадежным"},
            {"durake beznadegnom", "о дураке безнадежном"}),  // 66
    epithet({"loh      ", "лох      "}, {"lohom      ", "лохом      "},
            {"lohe      ", "о лохе      "}),  // 67
    epithet({"naglez   ", "наглец   "}, {"naglezom   ", "наглецом   "},
            {"nagleze   ", "о наглеце   "}),  // 68
    epithet({"bogach   ", "богач    "}, {"bogachom   ", "богачом    "},
            {"bogache   ", "о богаче    "}),  // 69
    epithet({"tvar'    ", "тварь    "}, {"tvar'u     ", "тварью     "},
            {"tvar'e    ", "о твари     "}),  // 70
    epithet({"kastrat  ", "кастрат  "}, {"kastratom  ", "кастратом  "},
            {"kastrate  ", "о кастрате  "}),  // 71
    epithet({"transsvistit", "трансвестит"}, {"transsvistitom", "трансвеститом"},
            {"transsvistite", "о трансвестите"}),  // 72
    epithet({"hlam     ", "хлам     "}, {"hlamom     ", "хламом     "},
            {"hlame     ", "о хламе     "}),  // 73
    epithet({"genial'nii chelovek", "гениальный человек"},
            {"genial'nim chelovekom", "гениальным человеком"},
            {"genial'nom cheloveke", "о гениальном человеке"}),  // 74
    epithet({"otbros obshestva", "отброс общества"}, {"otbrosom obshestva", "отбросом общества"},
            {"otbrose obshestva", "об отбросе общества"}),  // 75
    epithet({"tolstyak ", "толстяк  "}, {"tolstyakom ", "толстяком  "},
            {"tolstyake ", "о толстяке  "}),  // 76
    epithet({"ubi'za   ", "убийца   "}, {"ubi'zei    ", "убийцей    "},
            {"ubi'ze    ", "об убийце    "}),  // 77
    epithet({"obgora   ", "обжора   "}, {"obgoroi    ", "обжорой    "},
            {"obgore    ", "об обжоре    "}),  // 78
    epithet({"idiot    ", "идиот    "}, {"idiotom    ", "идиотом    "},
            {"idiote    ", "об идиоте    "}),  // 79
    epithet({"karapuz  ", "карапуз  "}, {"karapuzom  ", "карапузом  "},
            {"karapuze  ", "о карапузе  "}),  // 80
    epithet({"dryn'    ", "дрянь    "}, {"dryn'u     ", "дрянью     "},
            {"dryn'e    ", "о дряни     "}),  // 81
    epithet({"koketka  ", "кокетка  "}, {"koketkoi   ", "кокеткой   "},
            {"kokette   ", "о кокетке   "}),  // 82
    epithet({"gulena   ", "гулена   "}, {"gulenoi    ", "гуленой    "},
            {"gulene    ", "о гулене    "}),  // 83
    epithet({"babnik   ", "бабник   "}, {"babnikom   ", "бабником   "},
            {"babnike   ", "о бабнике   "}),  // 84
    epithet({"lovelas  ", "ловелас  "}, {"lovelasom  ", "ловеласом  "},
            {"lovelase  ", "о ловеласе  "}),  // 85
    epithet({"soplyak  ", "сопляк   "}, {"soplyakom  ", "сопляком   "},
            {"soplyake  ", "о сопляке   "}),  // 86
    epithet({"umnichka ", "умничка  "}, {"umnichkoi  ", "умничкой   "},
            {"umnichke  ", "об умничке   "}),  // 87
    epithet({"razvratnik", "развратник"}, {"razvratnikom", "развратником"},
            {"razvratnike", "о развратнике"}),  // 88
    epithet({"slabak   ", "слабак   "}, {"slabakom   ", "слабаком   "},
            {"slabake   ", "о слабаке   "}),  // 89
    epithet({"hilyak   ", "хиляк    "}, {"hilyakom   ", "хиляком    "},
            {"hilyak e  ", "о хиляке    "}),  // 90
    epithet({"muzikant ", "музыкант "}, {"muzikantom ", "музыкантом "},
            {"muzikante ", "о музыканте "}),  // 91
    epithet({"sex-bomba", "секс-бомба"}, {"sex-bomboi ", "секс-бомбой"},
            {"sex-bombe ", "о секс-бомбе"}),  // 92
    epithet({"mosahist ", "мазохист "}, {"mosahistom ", "мазохистом "},
            {"mosahiste ", "о мазохисте "}),  // 93
    epithet({"sadist   ", "садист   "}, {"sadistom   ", "садистом   "},
            {"sadiste   ", "о садисте   "}),  // 94
    epithet({"tupiza   ", "тупица   "}, {"tupizei    ", "тупицей    "},
            {"tupize    ", "о тупице    "}),  // 95
    epithet({"gryaznulya", "грязнуля"}, {"gryaznulei ", "грязнулей  "},
            {"gryaznule ", "о грязнуле  "}),  // 96
    epithet({"baba     ", "баба     "}, {"baboi      ", "бабой      "},
            {"babe      ", "о бабе      "}),  // 97
    epithet({"starik   ", "старик   "}, {"starikom   ", "стариком   "},
            {"starike   ", "о старике   "}),  // 98
    epithet({"rebenok  ", "ребенок  "}, {"rebenkom   ", "ребенком   "},
            {"rebenke   ", "о ребенке   "}),  // 99
    epithet({"ostolop  ", "остолоп  "}, {"ostolopom  ", "остолопом  "},
            {"ostolope  ", "об остолопе  "}),  // 100
    epithet({"pevez   ", "певец   "}, {"pevzom    ", "певцом    "},
            {"pevze    ", "о певце    "}),  // 101
    epithet({"plohoi tanzor", "плохой танцор"}, {"plohim tanzorom", "плохим танцором"},
            {"plohom tanzore", "о плохом танцоре"}),  // 102
    epithet({"streptizer", "стриптизер"}, {"streptizerom", "стриптизером"},
            {"streptizere", "о стриптизере"}),  // 103
    credit({"... Korvaldes Divevudiziv", "... Корвалдес Дивевудизив"},
           {".. Korvaldes Divevudiziv", "... Корвалдес Дивевудизив"},
           {"... Korvaldese Divevudiziv", "о ... Корвалдесе Дивевудизив"}),  // 104
    credit({"... Versia programmi 2.3", "... Версия программы 2.3"},
           {".. Versia programmi 2.3 ", "... Версия программы 2.3"},
           {"... Versia programmi 2.3 ", "о ... Версия программы 2.3 "}),  // 105
    credit({"... Esli ti vidish etu stroku,tebe povezlo!",
            "... Если ты видишь эту строку, тебе повезло!"},
           {".. Esli ti vidish etu stroku,tebe povezlo!",
            "... Если ты видишь эту строку, тебе повезло!"},
           {"... Esli ti vidish etu stroku,tebe povezlo!",
            "о ... Если ты видишь эту строку, тебе повезло!"}),  // 106
}};

constexpr std::array<Text, 48> kNationalities = {{
    {"Marsianin  ", "марсианин  "},                                   // 3
    {"Russkii    ", "русский    "},                                   // 4
    {"Inoplanetyanin", "инопланетянин"},                              // 5
    {"Russkii    ", "русский    "},                                   // 6
    {"Ukrainez   ", "украинец   "},                                   // 7
    {"Russkii    ", "русский    "},                                   // 8
    {"Amerikanez ", "американец "},                                   // 9
    {"Anglichanin", "англичанин"},                                    // 10
    {"Armianin   ", "армянин    "},                                   // 11
    {"Gruzin     ", "грузин     "},                                   // 12
    {"Estonez    ", "эстонец    "},                                   // 13
    {"Latish     ", "латыш      "},                                   // 14
    {"Russkii, blin!", "русский, блин!"},                             // 15
    {"Chukcha    ", "чукча      "},                                   // 16
    {"Venerianin ", "венерианин "},                                   // 17
    {"Germanez (Gitler-KAPUT!)", "германец (Гитлер КАПУТ!)"},         // 18
    {"Franzus    ", "француз    "},                                   // 19
    {"Russkii    ", "русский    "},                                   // 20
    {"Inoplanetyanin", "инопланетянин"},                              // 21
    {"Ukrainez   ", "украинец   "},                                   // 22
    {"Evrei      ", "еврей      "},                                   // 23
    {"Russkii, chert poberi!", "русский, черт побери!"},              // 24
    {"Atlant     ", "атлант     "},                                   // 25
    {"Sovetskii (CCCP)", "советский (СССР)"},                         // 26
    {"Armianin ", "армянин  "},                                       // 27
    {"Kitaez   ", "китаец   "},                                       // 28
    {"Eponez   ", "японец   "},                                       // 29
    {"Mongolez ", "монгол   "},                                       // 30
    {"Tatarin  ", "татарин  "},                                       // 31
    {"Inoplanetyanin s Al'debarana", "инопланетянин с Альдебарана"},  // 32
    {"Kanadez  ", "канадец  "},                                       // 33
    {"Meksikanez", "мексиканец"},                                     // 34
    {"Russkii  ", "русский  "},                                       // 35
    {"Inoplanetyanin....", "инопланетянин..."},                       // 36
    {"Evrei    ", "еврей    "},                                       // 37
    {"Marsianin  ", "марсианин  "},                                   // 38
    {"Russkii  ", "русский  "},                                       // 39
    {"Indus    ", "индус    "},                                       // 40
    {"Inoplanetyanin", "инопланетянин"},                              // 41
    {"Russkii  ", "русский  "},                                       // 42
    {"Evrei    ", "еврей    "},                                       // 43
    {"Anglichanin", "англичанин"},                                    // 44
    {"Shved    ", "швед     "},                                       // 45
    {"Kitaez   ", "китаец   "},                                       // 46
    {"Inoplanetyanin", "инопланетянин"},                              // 47
    {"Russkii  ", "русский  "},                                       // 48
    {"Russkii  ", "русский  "},                                       // 49
    {"Russkii  ", "русский  "},                                       // 50
}};

constexpr std::array<LuckBand, 6> kLuckBands = {{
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
