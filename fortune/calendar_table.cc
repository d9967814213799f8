#include "fortune/calendar_table.h"

namespace teller {

// Several texts end in blanks on purpose; they are part of what is printed.
constexpr std::array<DateRemark, 150> kDateRemarks = {{
    {1, 1, "Pozdravlyau tebya pridurok! Ti rodilsya V NOVII GOD!"},                 // 1
    {1, 6, "Ti rodilsya v rogdestvenskii sachel'nik!"},                             // 2
    {1, 7, "Ti rodilsya v Rogdestvo Hristovo!"},                                    // 3
    {1, 11, "Ti rodilsya v Den' Zapovednikov!"},                                    // 4
    {1, 12, "Ti rodilsya v Den' Rabotnikov prokuraturi!"},                          // 5
    {1, 13, "Ti rodilsya v Starii Novii God!"},                                     // 6
    {1, 13, "Ti rodilsya v Den' Rossiiskoi Pechati!"},                              // 7
    {1, 21, "Ti rodilsya v Den' Ingenernih voisk!"},                                // 8
    {1, 25, "Ti rodilsya v Tat'yanin Den'-studentcheskii prazdnik!"},               // 9
    {1, 27, "Ti rodilsya vo vsemirnii Den' tamogennikov!"},                         // 10
    {1, 29, "Ti rodilsya v Den' izobreteniya avtomobilya!"},                        // 11
    {2, 2, "Ti rodilsya v Den' surka !"},                                           // 12
    {2, 8, "Ti rodilsya v Den' aeroflota!"},                                        // 13
    {2, 8, "Ti rodilsya v Den' Rossiiskoi nauki!"},                                 // 14
    {2, 9, "Ti rodilsya v Den' sozdania gragdanskoi aviazii!"},                     // 15
    {2, 13, "Ti rodilsya v Den' aeroflota!"},                                       // 16
    {2, 14, "Ti rodilsya v Den' Svyatogo Valentina!"},                              // 17
    {2, 16, "Ti rodilsya v Salagan-Novii God Dlya buddistov!"},                     // 18
    {2, 16, "Ti rodilsya v Den' Prezidentov!"},                                     // 19
    {2, 28, "Ti rodilsya v Den' Kalevali!"},                                        // 20
    {2, 23, "Pozdravlyau tebya chmoshnik! Tvoya sud'ba - ARMIYA !"},                // 21
    {2, 29, "Ti prazdnuesh den' rogdenia cherez 4 goda?          "},                // 22
    {3, 1, "Ti rodilsya v Vsemirnii Den' Gragdanskoi oboroni!"},                    // 23
    {3, 1, "Ti rodilsya v Vsemirnii Den' bor'bi s narkomaniei!"},                   // 24
    {3, 15, "Ti rodilsya v Vsemirnii Den' Potrebitelya!"},                          // 25
    {3, 17, "Ti rodilsya v Den' Svyatogo patrika!"},                                // 26
    {3, 19, "Ti rodilsya v Den' Moryaka-podvodnika!"},                              // 27
    {3, 20, "Ti rodilsya v Den' rabotnikov GKH!"},                                  // 28
    {3, 21, "Ti rodilsya v Den' vesennego ravnodenstviya!"},                        // 29
    {3, 21, "Ti rodilsya v Den' bor'bi s rassovoi diskriminaziei!"},                // 30
    {3, 21, "Ti rodilsya v Den' rabotnikov torgovli!"},                             // 31
    {3, 21, "Ti rodilsya vo Vsemirnii Den' zemli!"},                                // 32
    {3, 22, "Ti rodilsya vo Vsemirnii Den' vodi!"},                                 // 33
    {3, 23, "Ti rodilsya vo Vsemirnii Den' meteorologa!"},                          // 34
    {3, 21, "Ti rodilsya vo Vsemirnii Den' Teatra!"},                               // 35
    {3, 8, "Kak ti umudrilsya rodit'sya v babskii den'?         "},                 // 36
    {4, 1, "Ti rodilsya v megdunarodnii den' ptiz!"},                               // 37
    {4, 1, "Klasno nad toboi predki 1 aprelya prikol'nulis'!"},                     // 38
    {4, 2, "Ti rodilsya v megdunarodnii den' detskoi knigi!"},                      // 39
    {4, 2, "Ti rodilsya v den' edineniya narodov!"},                                // 40
    {4, 3, "Ti rodilsya v den' geologa!"},                                          // 41
    {4, 6, "Ti rodilsya v den' rogdeniya Moskovskogo Tramvaya!"},                   // 42
    {4, 7, "Ti rodilsya v Vsemirnii den' zdorov'ya!"},                              // 43
    {4, 10, "Ti rodilsya v den' voisk PVO!"},                                       // 44
    {4, 12, "Ti rodilsya v Vsemirnii den' aviazii i kosmonavtiki!"},                // 45
    {4, 13, "Ti rodilsya v Vsemirnii den' rok-n-rola!"},                            // 46
    {4, 17, "Ti rodilsya v den' Nauki!"},                                           // 47
    {4, 18, "Ti rodilsya v megdunarodnii den' pamyatnikov i istoricheskih mest!"},  // 48
    {4, 21, "Ti rodilsya v den' Tihoakeanskogo flota Rossii!"},                     // 49
    {4, 24, "Ti rodilsya v megdunarodnii den' solidarnosti molodegi!"},             // 50
    {4, 25, "Ti rodilsya v Vsemirnii den' porodnennih chelovek!"},                  // 51
    {4, 29, "Ti rodilsya v megdunarodnii den' tanza!"},                             // 52
    {4, 30, "Ti rodilsya v VAL'PURGIEVU noch:-<!"},                                 // 53
    {4, 30, "Ti rodilsya v den' pogarnoi ohrani!"},                                 // 54
    {5, 1, "Ti rodilsya v den' Vesni i Truda!"},                                    // 55
    {5, 3, "Ti rodilsya v Vsemirnii  den' svobodi pechati!"},                       // 56
    {5, 5, "Ti rodilsya v den' Evropi!"},                                           // 57
    {5, 6, "Ti rodilsya v den' Svyatogo Georgiya Pobedonosza!"},                    // 58
    {5, 7, "Ti rodilsya v den' Radio!"},                                            // 59
    {5, 8, "Ti rodilsya v Vsemirnii den' krasnogo kresta!"},                        // 60
    {5, 12, "Ti rodilsya v megdunarodnii den' medizinskoi sestri!"},                // 61
    {5, 15, "Ti rodilsya v megdunarodnii den' sem'i!"},                             // 62
    {5, 15, "Ti rodilsya v den' osnovaniya metropolitena (1935)!"},                 // 63
    {5, 17, "Ti rodilsya v megdunarodnii den' Elektrosvyazi!"},                     // 64
    {5, 18, "Ti rodilsya v megdunarodnii den' Muzeev!"},                            // 65
    {5, 19, "Ti rodilsya v den' Pionerov!"},                                        // 66
    {5, 21, "Ti rodilsya v den' zashiti ot bezrabotizi!"},                          // 67
    {5, 24, "Ti rodilsya v den' Slavyanskoi pis'mennosti i kul'turi!"},             // 68
    {5, 25, "Ti rodilsya v den' osvobogdeniya Afriki!"},                            // 69
    {5, 27, "Ti rodilsya v Obsherossiskii den' bibliotek!"},                        // 70
    {5, 28, "Ti rodilsya v den' pogranichnih voisk!"},                              // 71
    {5, 29, "Ti rodilsya v den' himika!"},                                          // 72
    {5, 31, "Ti rodilsya v den' otkaza ot tabakokureniya!"},                        // 73
    {5, 9, "A kak mi nemzam v 45 gopu nadrali! S prazdnikom!    "},                 // 74
    {6, 1, "Tvoya zel' - zashihat' detei                        "},                 // 75
    {6, 5, "Ti rodilsya v Vsemirnii den' ohrani okrugaushei sredi"},                // 76
    {6, 5, "Ti rodilsya v den' melioratora!"},                                      // 77
    {6, 8, "Ti rodilsya v den' sozial'nogo rabotnika!"},                            // 78
    {6, 12, "Ti rodilsya v den' nezavisimosti Rossii!"},                            // 79
    {6, 12, "Ti rodilsya v den' rabotnikov legkoi promishlennosti!"},               // 80
    {6, 19, "Ti rodilsya v den' medika! Bud' zdorov, ne bolei!"},                   // 81
    {6, 21, "Ti rodilsya v letnee solnzestoyanie!"},                                // 82
    {6, 25, "Ti rodilsya v den' drugbi, edineniya slavyan!"},                       // 83
    {6, 25, "Ti rodilsya v den' izobretatelya i razionalizatora!"},                 // 84
    {6, 26, "Ti rodilsya v den' molodegi!"},                                        // 85
    {6, 24, "Ti rodilsya v samii dlinnii den'!                   "},                // 86
    {7, 1, "Ti rodilsya v vsemirnii den' arhitekturi!"},                            // 87
    {7, 3, "Ti rodilsya v megdunarodnii den' koorporazii!"},                        // 88
    {7, 3, "Ti rodilsya v den' obrazovaniya GAI(1936)!"},                           // 89
    {7, 4, "Ti rodilsya v den' Nezavisimosti USA!"},                                // 90
    {7, 9, "Ti rodilsya v den' Rossiiskoi pochti!"},                                // 91
    {8, 2, "Ti rodilsya v den' Vosdushno-Desantnih voisk!"},                        // 92
    {8, 7, "Ti rodilsya v den' geleznodorognika!"},                                 // 93
    {8, 8, "Ti rodilsya v den' voinskoi slavi Rossii (Borodino)!"},                 // 94
    {8, 10, "Ti rodilsya v den' stroitelya!"},                                      // 95
    {8, 12, "Ti rodilsya v den' fizkul'turnika!"},                                  // 96
    {8, 12, "Ti rodilsya v den' Voenno-vozdushnih sil!"},                           // 97
    {8, 22, "Ti rodilsya v den' Gosudarstvennogo Flaga Rossii!"},                   // 98
    {8, 23, "Ti rodilsya v den' voinskoi slavi Rossii (Kursk)!"},                   // 99
    {8, 27, "Ti rodilsya v den' Rossiiskogo kino!"},                                // 100
    {8, 30, "Tebe bit' vechnim shkol'nikom (Zavtra v shkolou(30.8.))"},             // 101
    {8, 31, "Ti rodilsya v den' shahtera!"},                                        // 102
    {9, 8, "Ti rodilsya v megdunarodnii den' solidarnosti gurnalistov!"},           // 103
    {9, 8, "Ti rodilsya v megdunarodnii den' iskoreneniya bezgramotnosti!"},        // 104
    {9, 9, "Ti rodilsya v megdunarodnii den' Krasoti!"},                            // 105
    {9, 16, "Ti rodilsya vo vsemirnii den' zashiti Ozonovogo sloya!"},              // 106
    {9, 23, "Ti rodilsya v den' osennego ravnodenstviya!"},                         // 107
    {9, 27, "Ti rodilsya vo vsemirnii den' turista!"},                              // 108
    {9, 1, "Shkola-Tvoya sud'ba! Bit' tebe parashistom!         "},                 // 109
    {9, 11, "Plohoi den' dlya rogdenia! V etot den' rogdautsya tol'ko marsiane!"},  // 110
    {10, 1, "Ti rodilsya v megdunarodnii den' muziki!"},                            // 111
    {10, 1, "Ti rodilsya v megdunarodnii den' pogilih ludei!"},                     // 112
    {10, 3, "Ti rodilsya vo vsemirnii den' zashiti givotnih!"},                     // 113
    {10, 4, "Ti rodilsya v den' voenno-kosmicheskih sil!"},                         // 114
    {10, 6, "Ti rodilsya v megdunarodnii den' vracha!"},                            // 115
    {10, 10, "Ti rodilsya v megdunarodnii den' psihicheskogo zdorov'ya"},           // 116
    {10, 13, "Ti rodilsya v megdunarodnii den' standartizazii!"},                   // 117
    {10, 16, "Ti rodilsya v den' prodovol'stviya!"},                                // 118
    {10, 16, "Ti rodilsya v den' nachal'nika v USA!"},                              // 119
    {10, 24, "Ti rodilsya v megdunarodnii den' OON!"},                              // 120
    {10, 25, "Ti rodilsya v den' tamogennika!"},                                    // 121
    {10, 26, "Ti rodilsya v den' ingenera-mehannika!"},                             // 122
    {10, 29, "Ti rodilsya v den' rogdeniya Komsomola!"},                            // 123
    {10, 31, "Ti rodilsya v den' vseh svyatih (Halloween)!"},                       // 124
    {11, 2, "Ti rodilsya v megdunarodnii den' priznaniya peterburga!"},             // 125
    {11, 7, "Ti rodilsya v den' primereniya i soglasiya!"},                         // 126
    {11, 9, "Ti rodilsya vo vsemirnii den' kachestva!"},                            // 127
    {11, 10, "Ti rodilsya v den' milizii!"},                                        // 128
    {11, 10, "Ti rodilsya vo vsemirnii den' molodegi!"},                            // 129
    {11, 12, "Ti rodilsya v den' bankovskogo rabotnika!"},                          // 130
    {11, 13, "Ti rodilsya v megdunarodnii den' slepih!"},                           // 131
    {11, 15, "Ti rodilsya vo Vsrossiiskii den' prizivnika!"},                       // 132
    {11, 16, "Ti rodilsya v megdunarodnii den' bor'bi s kureniem!"},                // 133
    {11, 16, "Ti rodilsya v den' morskoi pehoti!"},                                 // 134
    {11, 17, "Ti rodilsya v  megdunarodnii den' studenta!"},                        // 135
    {11, 21, "Ti rodilsya vo vsemirnii den' privetstvii!"},                         // 136
    {11, 21, "Ti rodilsya v den' rabotnikov nalogovih organov!"},                   // 137
    {11, 27, "Ti rodilsya v den' blagodareniya!"},                                  // 138
    {12, 1, "Ti rodilsya vo vsemirnii den' bor'bi so SPIDom"},                      // 139
    {12, 3, "Ti rodilsya v megdunarodnii den' invalidov!"},                         // 140
    {12, 11, "Ti rodilsya vo vsemirnii den' prav cheloveka!"},                      // 141
    {12, 12, "Ti rodilsya v den' Konstituzii RF!"},                                 // 142
    {12, 17, "Ti rodilsya v den' raketnih voisk strategicheskogo naznacheniya!"},   // 143
    {12, 20, "Ti rodilsya v den' rabotnika organov bezopastnosti!"},                // 144
    {12, 21, "Ti rodilsya v den' zimnego solnzestoyaniya!"},                        // 145
    {12, 22, "Ti rodilsya v den' energetika!"},                                     // 146
    {12, 25, "Ti rodilsya v katolicheskoe Rogdestvo!"},                             // 147
    {12, 26, "Ti rodilsya v den' boksa v USA!"},                                    // 148
    {12, 27, "Ti rodilsya v den' spasitelya!"},                                     // 149
    {12, 31, "Ti ne mog poterpet' s rogdeniem do novogo goda?  "},                  // 150
}};

constexpr std::array<YearRemark, 7> kYearRemarks = {{
    {1941, 41, {"Ti gertva Voini?"}},
    {1942, 42, {"Ti zastal Voinu!"}},
    {1943, 43, {"Ti zastal Voinu v samom razgare!"}},
    {1944, 44, {"Ti rodilsya v konze    voini?"}},
    {1945,
     45,
     {"Ti propustil samoe interesnoe...", "Prikol'naya voinushka bila!", "Mi ih zakolbasili!"}},
    {1991, 91, {"Ti gertva revoluzii?            "}},
    {2000, 0, {"S Mileniumom Tebya!             "}},
}};

namespace {

constexpr bool everyRowIsADate() {
  for (const DateRemark& row : kDateRemarks) {
    if (row.month < 1 || row.month > 12 || row.day < 1 || row.day > 31 || row.text.empty()) {
      return false;
    }
  }
  return true;
}
static_assert(everyRowIsADate(), "no date row is left empty or out of the calendar");

}  // namespace

}  // namespace teller
