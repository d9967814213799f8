#include "fortune/verdict_tables.h"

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
// Cyrillic spelling of a padded cell is padded to the same width on the screen.
constexpr std::array<EpithetRow, 105> kEpithets = {{
    epithet({"lignik-durachok", "лыжник-дурачок"}, {"lignikom-durachokom", "лыжником-дурачком"},
            {"lignike-durachke", "лыжнике-дурачке"}),  // 2
    epithet({"alkogolik", "алкоголик"}, {"alkogolikom", "алкоголиком"},
            {"alkogolike", "алкоголике"}),  // 3
    epithet({"bolvan   ", "болван   "}, {"bolvanom   ", "болваном   "},
            {"bolvane   ", "болване   "}),  // 4
    epithet({"coldun   ", "колдун   "}, {"coldunom   ", "колдуном   "},
            {"coldune   ", "колдуне   "}),  // 5
    epithet({"balbes   ", "балбес   "}, {"balbesom   ", "балбесом   "},
            {"balbese   ", "балбесе   "}),  // 6
    epithet({"psih     ", "псих     "}, {"psihom     ", "психом     "},
            {"psihe     ", "психе     "}),  // 7
    epithet({"kakashka ", "какашка  "}, {"kakashkoi  ", "какашкой   "},
            {"kakashke  ", "какашке   "}),  // 8
    epithet({"umnichka ", "умничка  "}, {"umnichkoi  ", "умничкой   "},
            {"umnichke  ", "умничке   "}),  // 9
    epithet({"chudak   ", "чудак    "}, {"chudakom   ", "чудаком    "},
            {"chudake   ", "чудаке    "}),  // 10
    epithet({"krasavez ", "красавец "}, {"krasavzem ", "красавцем "},
            {"krasavze", "красавце"}),  // 11
    epithet({"samii glavnii", "самый главный"}, {"samim glavnim", "самым главным"},
            {"samom glavnom", "самом главном"}),  // 12
    epithet({"kozel    ", "козел    "}, {"kozlom    ", "козлом    "},
            {"kozle    ", "козле    "}),  // 13
    epithet({"lamer    ", "ламер    "}, {"lamerom   ", "ламером   "},
            {"lamere   ", "ламере   "}),  // 14
    epithet({"oboltus  ", "оболтус  "}, {"oboltusom  ", "оболтусом  "},
            {"oboltuse  ", "оболтусе  "}),  // 15
    epithet({"narkoman ", "наркоман "}, {"narkomanom", "наркоманом"},
            {"narkomane", "наркомане"}),  // 16
    epithet({"neryaha  ", "неряха   "}, {"neryahoi   ", "неряхой    "},
            {"neryahe   ", "неряхе    "}),  // 17
    epithet({"pigon    ", "пижон    "}, {"pigonom    ", "пижоном    "},
            {"pigone    ", "пижоне    "}),  // 18
    epithet({"pridurok ", "придурок "}, {"pridurokom", "придурком"},
            {"pridurke ", "придурке "}),  // 19
    epithet({"razmanday", "размандяй"}, {"razmandyaem", "размандяем"},
            {"razmandaye", "размандяе"}),  // 20
    epithet({"sosunok  ", "сосунок  "}, {"sosunkom  ", "сосунком  "},
            {"sosunke  ", "сосунке  "}),  // 21
    epithet({"lubimez tolpi", "любимец толпы"}, {"lubimezei tolpi", "любимцем толпы"},
            {"lubimeze tolpi", "любимце толпы"}),  // 22
    epithet({"tupoi valenok", "тупой валенок"}, {"tupim valenkom", "тупым валенком"},
            {"tupom valenke", "тупом валенке"}),  // 23
    epithet({"vonuchka ", "вонючка  "}, {"vonuchkoi ", "вонючкой  "},
            {"vonuchke  ", "вонючке   "}),  // 24
    epithet({"durak nabitii", "дурак набитый"}, {"durakom nabitim", "дураком набитым"},
            {"durake nabitom", "дураке набитом"}),  // 25
    epithet({"balda    ", "балда    "}, {"baldoi     ", "балдой     "},
            {"balde     ", "балде     "}),  // 26
    epithet({"yrod     ", "урод     "}, {"yrodom     ", "уродом     "},
            {"yrode     ", "уроде     "}),  // 27
    epithet({"zanuda   ", "зануда   "}, {"zanudoi    ", "занудой    "},
            {"zanude    ", "зануде    "}),  // 28
    epithet({"kozlodoi ", "козлодой "}, {"kozlodoem  ", "козлодоем  "},
            {"kozlodoe  ", "козлодое  "}),  // 29
    epithet({"otrubok  ", "отрубок  "}, {"otrubkom   ", "отрубком   "},
            {"otrubke   ", "отрубке   "}),  // 30
    epithet({"baklan   ", "баклан   "}, {"baklanom   ", "бакланом   "},
            {"baklane   ", "баклане   "}),  // 31
    epithet({"porosenok", "поросенок"}, {"porosenokom", "поросенком"},
            {"porosenoke", "поросенке"}),  // 32
    epithet({"dyatel   ", "дятел    "}, {"dyatlom    ", "дятлом     "},
            {"dyatle    ", "дятле     "}),  // 33
    epithet({"baran    ", "баран    "}, {"baranom    ", "бараном    "},
            {"barane    ", "баране    "}),  // 34
    epithet({"fokusnik ", "фокусник "}, {"fokusnikom ", "фокусником "},
            {"fokusnike ", "фокуснике "}),  // 35
    epithet({"gorshok  ", "горшок   "}, {"gorshkom   ", "горшком    "},
            {"gorshke   ", "горшке    "}),  // 36
    epithet({"pupsik   ", "пупсик   "}, {"pupsikom   ", "пупсиком   "},
            {"pupsike   ", "пупсике   "}),  // 37
    epithet({"induk    ", "индюк    "}, {"indukom    ", "индюком    "},
            {"induke    ", "индюке    "}),  // 38
    epithet({"botanik  ", "ботаник  "}, {"botanikom  ", "ботаником  "},
            {"botanike  ", "ботанике  "}),  // 39
    epithet({"genii    ", "гений    "}, {"geniem     ", "гением     "},
            {"genie     ", "гении     "}),  // 40
    epithet({"lunatik  ", "лунатик  "}, {"lunatikom  ", "лунатиком  "},
            {"lunatike  ", "лунатике  "}),  // 41
    epithet({"trus     ", "трус     "}, {"trusom     ", "трусом     "},
            {"truse     ", "трусе     "}),  // 42
    epithet({"nudist   ", "нудист   "}, {"nudistom   ", "нудистом   "},
            {"nudiste   ", "нудисте   "}),  // 43
    epithet({"obormot  ", "обормот  "}, {"obormotom  ", "обормотом  "},
            {"obormote  ", "обормоте  "}),  // 44
    epithet({"svin'a   ", "свинья   "}, {"svin'ei    ", "свиньей    "},
            {"svin'e   ", "свинье   "}),  // 45
    epithet({"gertva obborta", "жертва аборта"}, {"jertvoi obborta", "жертвой аборта"},
            {"jertve obborta", "жертве аборта"}),  // 46
    epithet({"pofigist ", "пофигист "}, {"pofigistom ", "пофигистом "},
            {"pofigiste ", "пофигисте "}),  // 47
    epithet({"umneishii chelovek v mire", "умнейший человек в мире"},
            {"umneishim chelovekom v mire", "умнейшим человеком в мире"},
            {"umneishem cheloveke v mire", "умнейшем человеке в мире"}),  // 48
    epithet({"tugodum  ", "тугодум  "}, {"tugodumom  ", "тугодумом  "},
            {"tugodume  ", "тугодуме  "}),  // 49
    epithet({"chmo podval'noe", "чмо подвальное"}, {"chmom podval'nim", "чмом подвальным"},
            {"chmo podval'nom", "чмо подвальном"}),  // 50
    epithet({"vandal   ", "вандал   "}, {"vandalom   ", "вандалом   "},
            {"vandale   ", "вандале   "}),  // 51
    epithet({"welikan  ", "великан  "}, {"welikanom  ", "великаном  "},
            {"welikane  ", "великане  "}),  // 52
    epithet({"shalopai ", "шалопай  "}, {"shalopaem  ", "шалопаем   "},
            {"shalopae  ", "шалопае   "}),  // 53
    epithet({"udachlivii", "удачливый"}, {"udachlivim ", "удачливым  "},
            {"udachlivom", "удачливом"}),  // 54
    epithet({"liliput  ", "лилипут  "}, {"liliputom  ", "лилипутом  "},
            {"lilipute  ", "лилипуте  "}),  // 55
    epithet({"nedotepa ", "недотепа "}, {"nedotepoi  ", "недотепой  "},
            {"nedotepe  ", "недотепе  "}),  // 56
    epithet({"modnik   ", "модник   "}, {"modnikom   ", "модником   "},
            {"modnike   ", "моднике   "}),  // 57
    epithet({"shesterka", "шестерка"}, {"shesterkoi ", "шестеркой  "},
            {"shesterke ", "шестерке  "}),  // 58
    epithet({"maniak   ", "маньяк   "}, {"maniakom   ", "маньяком   "},
            {"maniake   ", "маньяке   "}),  // 59
    epithet({"lopuh    ", "лопух    "}, {"lopuhom    ", "лопухом    "},
            {"lopuhe    ", "лопухе    "}),  // 60
    epithet({"otlichnik", "отличник"}, {"otlichnikom", "отличником"},
            {"otlichnike", "отличнике"}),  // 61
    epithet({"lentyai  ", "лентяй   "}, {"lentyaem   ", "лентяем    "},
            {"lentyae   ", "лентяе    "}),  // 62
    epithet({"krasavez ", "красавец "}, {"krasavzem  ", "красавцем  "},
            {"krasavze  ", "красавце  "}),  // 63
    epithet({"skotina  ", "скотина  "}, {"skotinoi   ", "скотиной   "},
            {"skotine   ", "скотине   "}),  // 64
    epithet({"erunda   ", "ерунда   "}, {"erundoi    ", "ерундой    "},
            {"erunde    ", "ерунде    "}),  // 65
    epithet({"durak beznadegnii", "дурак безнадежный"},
            {"durakom beznadegnim", "дураком безнадежным"},
            {"durake beznadegnom", "дураке безнадежном"}),  // 66
    epithet({"loh      ", "лох      "}, {"lohom      ", "лохом      "},
            {"lohe      ", "лохе      "}),  // 67
    epithet({"naglez   ", "наглец   "}, {"naglezom   ", "наглецом   "},
            {"nagleze   ", "наглеце   "}),  // 68
    epithet({"bogach   ", "богач    "}, {"bogachom   ", "богачом    "},
            {"bogache   ", "богаче    "}),  // 69
    epithet({"tvar'    ", "тварь    "}, {"tvar'u     ", "тварью     "},
            {"tvar'e    ", "твари     "}),  // 70
    epithet({"kastrat  ", "кастрат  "}, {"kastratom  ", "кастратом  "},
            {"kastrate  ", "кастрате  "}),  // 71
    epithet({"transsvistit", "трансвестит"}, {"transsvistitom", "трансвеститом"},
            {"transsvistite", "трансвестите"}),  // 72
    epithet({"hlam     ", "хлам     "}, {"hlamom     ", "хламом     "},
            {"hlame     ", "хламе     "}),  // 73
    epithet({"genial'nii chelovek", "гениальный человек"},
            {"genial'nim chelovekom", "гениальным человеком"},
            {"genial'nom cheloveke", "гениальном человеке"}),  // 74
    epithet({"otbros obshestva", "отброс общества"}, {"otbrosom obshestva", "отбросом общества"},
            {"otbrose obshestva", "отбросе общества"}),  // 75
    epithet({"tolstyak ", "толстяк  "}, {"tolstyakom ", "толстяком  "},
            {"tolstyake ", "толстяке  "}),  // 76
    epithet({"ubi'za   ", "убийца   "}, {"ubi'zei    ", "убийцей    "},
            {"ubi'ze    ", "убийце    "}),  // 77
    epithet({"obgora   ", "обжора   "}, {"obgoroi    ", "обжорой    "},
            {"obgore    ", "обжоре    "}),  // 78
    epithet({"idiot    ", "идиот    "}, {"idiotom    ", "идиотом    "},
            {"idiote    ", "идиоте    "}),  // 79
    epithet({"karapuz  ", "карапуз  "}, {"karapuzom  ", "карапузом  "},
            {"karapuze  ", "карапузе  "}),  // 80
    epithet({"dryn'    ", "дрянь    "}, {"dryn'u     ", "дрянью     "},
            {"dryn'e    ", "дряни     "}),  // 81
    epithet({"koketka  ", "кокетка  "}, {"koketkoi   ", "кокеткой   "},
            {"kokette   ", "кокетке   "}),  // 82
    epithet({"gulena   ", "гулена   "}, {"gulenoi    ", "гуленой    "},
            {"gulene    ", "гулене    "}),  // 83
    epithet({"babnik   ", "бабник   "}, {"babnikom   ", "бабником   "},
            {"babnike   ", "бабнике   "}),  // 84
    epithet({"lovelas  ", "ловелас  "}, {"lovelasom  ", "ловеласом  "},
            {"lovelase  ", "ловеласе  "}),  // 85
    epithet({"soplyak  ", "сопляк   "}, {"soplyakom  ", "сопляком   "},
            {"soplyake  ", "сопляке   "}),  // 86
    epithet({"umnichka ", "умничка  "}, {"umnichkoi  ", "умничкой   "},
            {"umnichke  ", "умничке   "}),  // 87
    epithet({"razvratnik", "развратник"}, {"razvratnikom", "развратником"},
            {"razvratnike", "развратнике"}),  // 88
    epithet({"slabak   ", "слабак   "}, {"slabakom   ", "слабаком   "},
            {"slabake   ", "слабаке   "}),  // 89
    epithet({"hilyak   ", "хиляк    "}, {"hilyakom   ", "хиляком    "},
            {"hilyak e  ", "хиляке    "}),  // 90
    epithet({"muzikant ", "музыкант "}, {"muzikantom ", "музыкантом "},
            {"muzikante ", "музыканте "}),  // 91
    epithet({"sex-bomba", "секс-бомба"}, {"sex-bomboi ", "секс-бомбой"},
            {"sex-bombe ", "секс-бомбе"}),  // 92
    epithet({"mosahist ", "мазохист "}, {"mosahistom ", "мазохистом "},
            {"mosahiste ", "мазохисте "}),  // 93
    epithet({"sadist   ", "садист   "}, {"sadistom   ", "садистом   "},
            {"sadiste   ", "садисте   "}),  // 94
    epithet({"tupiza   ", "тупица   "}, {"tupizei    ", "тупицей    "},
            {"tupize    ", "тупице    "}),  // 95
    epithet({"gryaznulya", "грязнуля"}, {"gryaznulei ", "грязнулей  "},
            {"gryaznule ", "грязнуле  "}),  // 96
    epithet({"baba     ", "баба     "}, {"baboi      ", "бабой      "},
            {"babe      ", "бабе      "}),  // 97
    epithet({"starik   ", "старик   "}, {"starikom   ", "стариком   "},
            {"starike   ", "старике   "}),  // 98
    epithet({"rebenok  ", "ребенок  "}, {"rebenkom   ", "ребенком   "},
            {"rebenke   ", "ребенке   "}),  // 99
    epithet({"ostolop  ", "остолоп  "}, {"ostolopom  ", "остолопом  "},
            {"ostolope  ", "остолопе  "}),  // 100
    epithet({"pevez   ", "певец   "}, {"pevzom    ", "певцом    "},
            {"pevze    ", "певце    "}),  // 101
    epithet({"plohoi tanzor", "плохой танцор"}, {"plohim tanzorom", "плохим танцором"},
            {"plohom tanzore", "плохом танцоре"}),  // 102
    epithet({"streptizer", "стриптизер"}, {"streptizerom", "стриптизером"},
            {"streptizere", "стриптизере"}),  // 103
    credit({"... Korvaldes Divevudiziv", "... Корвалдес Дивевудизив"},
           {".. Korvaldes Divevudiziv", ".. Корвалдес Дивевудизив"},
           {"... Korvaldese Divevudiziv", "... Корвалдесе Дивевудизив"}),  // 104
    credit({"... Versia programmi 2.3", "... Версия программы 2.3"},
           {".. Versia programmi 2.3 ", ".. Версия программы 2.3 "},
           {"... Versia programmi 2.3 ", "... Версия программы 2.3 "}),  // 105
    credit({"... Esli ti vidish etu stroku,tebe povezlo!",
            "... Если ты видишь эту строку,тебе повезло!"},
           {".. Esli ti vidish etu stroku,tebe povezlo!",
            ".. Если ты видишь эту строку,тебе повезло!"},
           {"... Esli ti vidish etu stroku,tebe povezlo!",
            "... Если ты видишь эту строку,тебе повезло!"}),  // 106
}};

constexpr std::array<Text, 48> kNationalities = {{
    {"Marsianin  ", "Марсианин  "},                                   // 3
    {"Russkii    ", "Русский    "},                                   // 4
    {"Inoplanetyanin", "Инопланетянин"},                              // 5
    {"Russkii    ", "Русский    "},                                   // 6
    {"Ukrainez   ", "Украинец   "},                                   // 7
    {"Russkii    ", "Русский    "},                                   // 8
    {"Amerikanez ", "Американец "},                                   // 9
    {"Anglichanin", "Англичанин"},                                    // 10
    {"Armianin   ", "Армянин    "},                                   // 11
    {"Gruzin     ", "Грузин     "},                                   // 12
    {"Estonez    ", "Эстонец    "},                                   // 13
    {"Latish     ", "Латыш      "},                                   // 14
    {"Russkii, blin!", "Русский, блин!"},                             // 15
    {"Chukcha    ", "Чукча      "},                                   // 16
    {"Venerianin ", "Венерианин "},                                   // 17
    {"Germanez (Gitler-KAPUT!)", "Германец (Гитлер-КАПУТ!)"},         // 18
    {"Franzus    ", "Француз    "},                                   // 19
    {"Russkii    ", "Русский    "},                                   // 20
    {"Inoplanetyanin", "Инопланетянин"},                              // 21
    {"Ukrainez   ", "Украинец   "},                                   // 22
    {"Evrei      ", "Еврей      "},                                   // 23
    {"Russkii, chert poberi!", "Русский, черт побери!"},              // 24
    {"Atlant     ", "Атлант     "},                                   // 25
    {"Sovetskii (CCCP)", "Советский (СССР)"},                         // 26
    {"Armianin ", "Армянин  "},                                       // 27
    {"Kitaez   ", "Китаец   "},                                       // 28
    {"Eponez   ", "Японец   "},                                       // 29
    {"Mongolez ", "Монголец "},                                       // 30
    {"Tatarin  ", "Татарин  "},                                       // 31
    {"Inoplanetyanin s Al'debarana", "Инопланетянин с Альдебарана"},  // 32
    {"Kanadez  ", "Канадец  "},                                       // 33
    {"Meksikanez", "Мексиканец"},                                     // 34
    {"Russkii  ", "Русский  "},                                       // 35
    {"Inoplanetyanin....", "Инопланетянин...."},                      // 36
    {"Evrei    ", "Еврей    "},                                       // 37
    {"Marsianin  ", "Марсианин  "},                                   // 38
    {"Russkii  ", "Русский  "},                                       // 39
    {"Indus    ", "Индус    "},                                       // 40
    {"Inoplanetyanin", "Инопланетянин"},                              // 41
    {"Russkii  ", "Русский  "},                                       // 42
    {"Evrei    ", "Еврей    "},                                       // 43
    {"Anglichanin", "Англичанин"},                                    // 44
    {"Shved    ", "Швед     "},                                       // 45
    {"Kitaez   ", "Китаец   "},                                       // 46
    {"Inoplanetyanin", "Инопланетянин"},                              // 47
    {"Russkii  ", "Русский  "},                                       // 48
    {"Russkii  ", "Русский  "},                                       // 49
    {"Russkii  ", "Русский  "},                                       // 50
}};

constexpr std::array<LuckBand, 6> kLuckBands = {{
    {0, 19, {"Vi polnii neudachnik!", "Вы полный неудачник!"}},
    {20, 39, {"Vi srednii neudachnik!", "Вы средний неудачник!"}},
    {40,
     59,
     {"U vas est' belie i chernie polosi v gizni!", "У вас есть белые и черные полосы в жизни!"}},
    {60, 79, {"Vi dovol'no udachlivii chelovek!", "Вы довольно удачливый человек!"}},
    {80, 99, {"Vi ochen' udachlivii chelovek!", "Вы очень удачливый человек!"}},
    {100, 100, {"Vi samii udachlivii! Takogo ne bivaet", "Вы самый удачливый! Такого не бывает"}},
}};

namespace {

constexpr bool noRowLeftEmpty() {
  for (const EpithetRow& row : kEpithets) {
    if (!spelledAlike(row.self) || !spelledAlike(row.work) || !spelledAlike(row.home) ||
        !spelledAlike(row.beloved)) {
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
