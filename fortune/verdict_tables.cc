#include "fortune/verdict_tables.h"

namespace teller {

namespace {

constexpr EpithetRow epithet(std::string_view nominative, std::string_view instrumental,
                             std::string_view prepositional) {
  return {nominative, nominative, instrumental, prepositional};
}

constexpr EpithetRow credit(std::string_view self, std::string_view workAndHome,
                            std::string_view beloved) {
  return {self, workAndHome, workAndHome, beloved};
}

}  // namespace

// The blanks after many epithets are part of the text and vary from row to row.
constexpr std::array<EpithetRow, 105> kEpithets = {{
    epithet("lignik-durachok", "lignikom-durachokom", "lignike-durachke"),  // 2
    epithet("alkogolik", "alkogolikom", "alkogolike"),                      // 3
    epithet("bolvan   ", "bolvanom   ", "bolvane   "),                      // 4
    epithet("coldun   ", "coldunom   ", "coldune   "),                      // 5
    epithet("balbes   ", "balbesom   ", "balbese   "),                      // 6
    epithet("psih     ", "psihom     ", "psihe     "),                      // 7
    epithet("kakashka ", "kakashkoi  ", "kakashke  "),                      // 8
    epithet("umnichka ", "umnichkoi  ", "umnichke  "),                      // 9
    epithet("chudak   ", "chudakom   ", "chudake   "),                      // 10
    epithet("krasavez ", "krasavzem ", "krasavze"),                         // 11
    epithet("samii glavnii", "samim glavnim", "samom glavnom"),             // 12
    epithet("kozel    ", "kozlom    ", "kozle    "),                        // 13
    epithet("lamer    ", "lamerom   ", "lamere   "),                        // 14
    epithet("oboltus  ", "oboltusom  ", "oboltuse  "),                      // 15
    epithet("narkoman ", "narkomanom", "narkomane"),                        // 16
    epithet("neryaha  ", "neryahoi   ", "neryahe   "),                      // 17
    epithet("pigon    ", "pigonom    ", "pigone    "),                      // 18
    epithet("pridurok ", "pridurokom", "pridurke "),                        // 19
    epithet("razmanday", "razmandyaem", "razmandaye"),                      // 20
    epithet("sosunok  ", "sosunkom  ", "sosunke  "),                        // 21
    epithet("lubimez tolpi", "lubimezei tolpi", "lubimeze tolpi"),          // 22
    epithet("tupoi valenok", "tupim valenkom", "tupom valenke"),            // 23
    epithet("vonuchka ", "vonuchkoi ", "vonuchke  "),                       // 24
    epithet("durak nabitii", "durakom nabitim", "durake nabitom"),          // 25
    epithet("balda    ", "baldoi     ", "balde     "),                      // 26
    epithet("yrod     ", "yrodom     ", "yrode     "),                      // 27
    epithet("zanuda   ", "zanudoi    ", "zanude    "),                      // 28
    epithet("kozlodoi ", "kozlodoem  ", "kozlodoe  "),                      // 29
    epithet("otrubok  ", "otrubkom   ", "otrubke   "),                      // 30
    epithet("baklan   ", "baklanom   ", "baklane   "),                      // 31
    epithet("porosenok", "porosenokom", "porosenoke"),                      // 32
    epithet("dyatel   ", "dyatlom    ", "dyatle    "),                      // 33
    epithet("baran    ", "baranom    ", "barane    "),                      // 34
    epithet("fokusnik ", "fokusnikom ", "fokusnike "),                      // 35
    epithet("gorshok  ", "gorshkom   ", "gorshke   "),                      // 36
    epithet("pupsik   ", "pupsikom   ", "pupsike   "),                      // 37
    epithet("induk    ", "indukom    ", "induke    "),                      // 38
    epithet("botanik  ", "botanikom  ", "botanike  "),                      // 39
    epithet("genii    ", "geniem     ", "genie     "),                      // 40
    epithet("lunatik  ", "lunatikom  ", "lunatike  "),                      // 41
    epithet("trus     ", "trusom     ", "truse     "),                      // 42
    epithet("nudist   ", "nudistom   ", "nudiste   "),                      // 43
    epithet("obormot  ", "obormotom  ", "obormote  "),                      // 44
    epithet("svin'a   ", "svin'ei    ", "svin'e   "),                       // 45
    epithet("gertva obborta", "jertvoi obborta", "jertve obborta"),         // 46
    epithet("pofigist ", "pofigistom ", "pofigiste "),                      // 47
    epithet("umneishii chelovek v mire", "umneishim chelovekom v mire",
            "umneishem cheloveke v mire"),                                            // 48
    epithet("tugodum  ", "tugodumom  ", "tugodume  "),                                // 49
    epithet("chmo podval'noe", "chmom podval'nim", "chmo podval'nom"),                // 50
    epithet("vandal   ", "vandalom   ", "vandale   "),                                // 51
    epithet("welikan  ", "welikanom  ", "welikane  "),                                // 52
    epithet("shalopai ", "shalopaem  ", "shalopae  "),                                // 53
    epithet("udachlivii", "udachlivim ", "udachlivom"),                               // 54
    epithet("liliput  ", "liliputom  ", "lilipute  "),                                // 55
    epithet("nedotepa ", "nedotepoi  ", "nedotepe  "),                                // 56
    epithet("modnik   ", "modnikom   ", "modnike   "),                                // 57
    epithet("shesterka", "shesterkoi ", "shesterke "),                                // 58
    epithet("maniak   ", "maniakom   ", "maniake   "),                                // 59
    epithet("lopuh    ", "lopuhom    ", "lopuhe    "),                                // 60
    epithet("otlichnik", "otlichnikom", "otlichnike"),                                // 61
    epithet("lentyai  ", "lentyaem   ", "lentyae   "),                                // 62
    epithet("krasavez ", "krasavzem  ", "krasavze  "),                                // 63
    epithet("skotina  ", "skotinoi   ", "skotine   "),                                // 64
    epithet("erunda   ", "erundoi    ", "erunde    "),                                // 65
    epithet("durak beznadegnii", "durakom beznadegnim", "durake beznadegnom"),        // 66
    epithet("loh      ", "lohom      ", "lohe      "),                                // 67
    epithet("naglez   ", "naglezom   ", "nagleze   "),                                // 68
    epithet("bogach   ", "bogachom   ", "bogache   "),                                // 69
    epithet("tvar'    ", "tvar'u     ", "tvar'e    "),                                // 70
    epithet("kastrat  ", "kastratom  ", "kastrate  "),                                // 71
    epithet("transsvistit", "transsvistitom", "transsvistite"),                       // 72
    epithet("hlam     ", "hlamom     ", "hlame     "),                                // 73
    epithet("genial'nii chelovek", "genial'nim chelovekom", "genial'nom cheloveke"),  // 74
    epithet("otbros obshestva", "otbrosom obshestva", "otbrose obshestva"),           // 75
    epithet("tolstyak ", "tolstyakom ", "tolstyake "),                                // 76
    epithet("ubi'za   ", "ubi'zei    ", "ubi'ze    "),                                // 77
    epithet("obgora   ", "obgoroi    ", "obgore    "),                                // 78
    epithet("idiot    ", "idiotom    ", "idiote    "),                                // 79
    epithet("karapuz  ", "karapuzom  ", "karapuze  "),                                // 80
    epithet("dryn'    ", "dryn'u     ", "dryn'e    "),                                // 81
    epithet("koketka  ", "koketkoi   ", "kokette   "),                                // 82
    epithet("gulena   ", "gulenoi    ", "gulene    "),                                // 83
    epithet("babnik   ", "babnikom   ", "babnike   "),                                // 84
    epithet("lovelas  ", "lovelasom  ", "lovelase  "),                                // 85
    epithet("soplyak  ", "soplyakom  ", "soplyake  "),                                // 86
    epithet("umnichka ", "umnichkoi  ", "umnichke  "),                                // 87
    epithet("razvratnik", "razvratnikom", "razvratnike"),                             // 88
    epithet("slabak   ", "slabakom   ", "slabake   "),                                // 89
    epithet("hilyak   ", "hilyakom   ", "hilyak e  "),                                // 90
    epithet("muzikant ", "muzikantom ", "muzikante "),                                // 91
    epithet("sex-bomba", "sex-bomboi ", "sex-bombe "),                                // 92
    epithet("mosahist ", "mosahistom ", "mosahiste "),                                // 93
    epithet("sadist   ", "sadistom   ", "sadiste   "),                                // 94
    epithet("tupiza   ", "tupizei    ", "tupize    "),                                // 95
    epithet("gryaznulya", "gryaznulei ", "gryaznule "),                               // 96
    epithet("baba     ", "baboi      ", "babe      "),                                // 97
    epithet("starik   ", "starikom   ", "starike   "),                                // 98
    epithet("rebenok  ", "rebenkom   ", "rebenke   "),                                // 99
    epithet("ostolop  ", "ostolopom  ", "ostolope  "),                                // 100
    epithet("pevez   ", "pevzom    ", "pevze    "),                                   // 101
    epithet("plohoi tanzor", "plohim tanzorom", "plohom tanzore"),                    // 102
    epithet("streptizer", "streptizerom", "streptizere"),                             // 103
    credit("... Korvaldes Divevudiziv", ".. Korvaldes Divevudiziv",
           "... Korvaldese Divevudiziv"),  // 104
    credit("... Versia programmi 2.3", ".. Versia programmi 2.3 ",
           "... Versia programmi 2.3 "),  // 105
    credit("... Esli ti vidish etu stroku,tebe povezlo!",
           ".. Esli ti vidish etu stroku,tebe povezlo!",
           "... Esli ti vidish etu stroku,tebe povezlo!"),  // 106
}};

constexpr std::array<std::string_view, 48> kNationalities = {{
    "Marsianin  ",                   // 3
    "Russkii    ",                   // 4
    "Inoplanetyanin",                // 5
    "Russkii    ",                   // 6
    "Ukrainez   ",                   // 7
    "Russkii    ",                   // 8
    "Amerikanez ",                   // 9
    "Anglichanin",                   // 10
    "Armianin   ",                   // 11
    "Gruzin     ",                   // 12
    "Estonez    ",                   // 13
    "Latish     ",                   // 14
    "Russkii, blin!",                // 15
    "Chukcha    ",                   // 16
    "Venerianin ",                   // 17
    "Germanez (Gitler-KAPUT!)",      // 18
    "Franzus    ",                   // 19
    "Russkii    ",                   // 20
    "Inoplanetyanin",                // 21
    "Ukrainez   ",                   // 22
    "Evrei      ",                   // 23
    "Russkii, chert poberi!",        // 24
    "Atlant     ",                   // 25
    "Sovetskii (CCCP)",              // 26
    "Armianin ",                     // 27
    "Kitaez   ",                     // 28
    "Eponez   ",                     // 29
    "Mongolez ",                     // 30
    "Tatarin  ",                     // 31
    "Inoplanetyanin s Al'debarana",  // 32
    "Kanadez  ",                     // 33
    "Meksikanez",                    // 34
    "Russkii  ",                     // 35
    "Inoplanetyanin....",            // 36
    "Evrei    ",                     // 37
    "Marsianin  ",                   // 38
    "Russkii  ",                     // 39
    "Indus    ",                     // 40
    "Inoplanetyanin",                // 41
    "Russkii  ",                     // 42
    "Evrei    ",                     // 43
    "Anglichanin",                   // 44
    "Shved    ",                     // 45
    "Kitaez   ",                     // 46
    "Inoplanetyanin",                // 47
    "Russkii  ",                     // 48
    "Russkii  ",                     // 49
    "Russkii  ",                     // 50
}};

constexpr std::array<LuckBand, 6> kLuckBands = {{
    {0, 19, "Vi polnii neudachnik!"},
    {20, 39, "Vi srednii neudachnik!"},
    {40, 59, "U vas est' belie i chernie polosi v gizni!"},
    {60, 79, "Vi dovol'no udachlivii chelovek!"},
    {80, 99, "Vi ochen' udachlivii chelovek!"},
    {100, 100, "Vi samii udachlivii! Takogo ne bivaet"},
}};

namespace {

constexpr bool noRowLeftEmpty() {
  for (const EpithetRow& row : kEpithets) {
    if (row.self.empty() || row.work.empty() || row.home.empty() || row.beloved.empty()) {
      return false;
    }
  }
  for (std::string_view row : kNationalities) {
    if (row.empty()) return false;
  }
  return true;
}
static_assert(noRowLeftEmpty(), "every row has its text in every form");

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
