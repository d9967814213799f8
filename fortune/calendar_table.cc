/*
 * Holds the remarks that printCalendarRemarks looks up, one array by day and month and one by year
 * of birth, and checks them during compilation. The lookup walks each array from first row to last
 * and prints hits as it meets them, so row order is output order. Each text is a pair, the Latin
 * spelling first and the Cyrillic second. The include must stay: the extern declarations in the
 * header give the arrays external linkage, which constexpr alone would not. The checks stand below
 * the arrays because they read the rows, and the header declares the arrays without their
 * contents.
 */
#include "fortune/calendar_table.h"

namespace teller {

// Several texts end in blanks on purpose; they are part of what is printed, and the Cyrillic
// spelling of such a row is padded to the same width on the screen.
constexpr std::array<DateRemark, 150> kDateRemarks = {{
    {1,
     1,
     {"Pozdravlyau tebya pridurok! Ti rodilsya V NOVII GOD!",
      "Поздравляю тебя, придурок! Ты родился В НОВЫЙ ГОД!"}},  // 1
    {1,
     6,
     {"Ti rodilsya v rogdestvenskii sachel'nik!", "Ты родился в Рождественский сочельник!"}},  // 2
    {1, 7, {"Ti rodilsya v Rogdestvo Hristovo!", "Ты родился в Рождество Христово!"}},         // 3
    {1, 11, {"Ti rodilsya v Den' Zapovednikov!", "Ты родился в День заповедников!"}},          // 4
    {1,
     12,
     {"Ti rodilsya v Den' Rabotnikov prokuraturi!",
      "Ты родился в День работников прокуратуры!"}},                                 // 5
    {1, 13, {"Ti rodilsya v Starii Novii God!", "Ты родился в старый Новый год!"}},  // 6
    {1,
     13,
     {"Ti rodilsya v Den' Rossiiskoi Pechati!", "Ты родился в День российской печати!"}},      // 7
    {1, 21, {"Ti rodilsya v Den' Ingenernih voisk!", "Ты родился в День инженерных войск!"}},  // 8
    {1,
     25,
     {"Ti rodilsya v Tat'yanin Den'-studentcheskii prazdnik!",
      "Ты родился в Татьянин день - студенческий праздник!"}},  // 9
    {1,
     27,
     {"Ti rodilsya vo vsemirnii Den' tamogennikov!",
      "Ты родился во Всемирный день таможенников!"}},  // 10
    {1,
     29,
     {"Ti rodilsya v Den' izobreteniya avtomobilya!",
      "Ты родился в день изобретения автомобиля!"}},                                          // 11
    {2, 2, {"Ti rodilsya v Den' surka !", "Ты родился в День сурка!"}},                       // 12
    {2, 8, {"Ti rodilsya v Den' aeroflota!", "Ты родился в День Аэрофлота!"}},                // 13
    {2, 8, {"Ti rodilsya v Den' Rossiiskoi nauki!", "Ты родился в День российской науки!"}},  // 14
    {2,
     9,
     {"Ti rodilsya v Den' sozdania gragdanskoi aviazii!",
      "Ты родился в день создания гражданской авиации!"}},                       // 15
    {2, 13, {"Ti rodilsya v Den' aeroflota!", "Ты родился в День Аэрофлота!"}},  // 16
    {2,
     14,
     {"Ti rodilsya v Den' Svyatogo Valentina!", "Ты родился в День святого Валентина!"}},  // 17
    {2,
     16,
     {"Ti rodilsya v Salagan-Novii God Dlya buddistov!",
      "Ты родился в Сагаалган - Новый год для буддистов!"}},                         // 18
    {2, 16, {"Ti rodilsya v Den' Prezidentov!", "Ты родился в День президентов!"}},  // 19
    {2, 28, {"Ti rodilsya v Den' Kalevali!", "Ты родился в День Калевалы!"}},        // 20
    {2,
     23,
     {"Pozdravlyau tebya chmoshnik! Tvoya sud'ba - ARMIYA !",
      "Поздравляю тебя, чмошник! Твоя судьба - АРМИЯ!"}},  // 21
    {2,
     29,
     {"Ti prazdnuesh den' rogdenia cherez 4 goda?          ",
      "Ты празднуешь день рождения через 4 года?           "}},  // 22
    {3,
     1,
     {"Ti rodilsya v Vsemirnii Den' Gragdanskoi oboroni!",
      "Ты родился во Всемирный день гражданской обороны!"}},  // 23
    {3,
     1,
     {"Ti rodilsya v Vsemirnii Den' bor'bi s narkomaniei!",
      "Ты родился во Всемирный день борьбы с наркоманией!"}},  // 24
    {3,
     15,
     {"Ti rodilsya v Vsemirnii Den' Potrebitelya!",
      "Ты родился во Всемирный день потребителя!"}},                                          // 25
    {3, 17, {"Ti rodilsya v Den' Svyatogo patrika!", "Ты родился в День святого Патрика!"}},  // 26
    {3,
     19,
     {"Ti rodilsya v Den' Moryaka-podvodnika!", "Ты родился в День моряка-подводника!"}},  // 27
    {3, 20, {"Ti rodilsya v Den' rabotnikov GKH!", "Ты родился в День работников ЖКХ!"}},  // 28
    {3,
     21,
     {"Ti rodilsya v Den' vesennego ravnodenstviya!",
      "Ты родился в день весеннего равноденствия!"}},  // 29
    {3,
     21,
     {"Ti rodilsya v Den' bor'bi s rassovoi diskriminaziei!",
      "Ты родился в День борьбы с расовой дискриминацией!"}},  // 30
    {3,
     21,
     {"Ti rodilsya v Den' rabotnikov torgovli!", "Ты родился в День работников торговли!"}},   // 31
    {3, 21, {"Ti rodilsya vo Vsemirnii Den' zemli!", "Ты родился во Всемирный день Земли!"}},  // 32
    {3, 22, {"Ti rodilsya vo Vsemirnii Den' vodi!", "Ты родился во Всемирный день воды!"}},    // 33
    {3,
     23,
     {"Ti rodilsya vo Vsemirnii Den' meteorologa!",
      "Ты родился во Всемирный день метеоролога!"}},  // 34
    {3,
     21,
     {"Ti rodilsya vo Vsemirnii Den' Teatra!", "Ты родился во Всемирный день театра!"}},  // 35
    {3,
     8,
     {"Kak ti umudrilsya rodit'sya v babskii den'?         ",
      "Как ты умудрился родиться в бабский день?           "}},  // 36
    {4,
     1,
     {"Ti rodilsya v megdunarodnii den' ptiz!", "Ты родился в Международный день птиц!"}},  // 37
    {4,
     1,
     {"Klasno nad toboi predki 1 aprelya prikol'nulis'!",
      "Классно над тобой предки 1 апреля прикольнулись!"}},  // 38
    {4,
     2,
     {"Ti rodilsya v megdunarodnii den' detskoi knigi!",
      "Ты родился в Международный день детской книги!"}},                                      // 39
    {4, 2, {"Ti rodilsya v den' edineniya narodov!", "Ты родился в День единения народов!"}},  // 40
    {4, 3, {"Ti rodilsya v den' geologa!", "Ты родился в День геолога!"}},                     // 41
    {4,
     6,
     {"Ti rodilsya v den' rogdeniya Moskovskogo Tramvaya!",
      "Ты родился в день рождения московского трамвая!"}},  // 42
    {4,
     7,
     {"Ti rodilsya v Vsemirnii den' zdorov'ya!", "Ты родился во Всемирный день здоровья!"}},  // 43
    {4, 10, {"Ti rodilsya v den' voisk PVO!", "Ты родился в День войск ПВО!"}},               // 44
    {4,
     12,
     {"Ti rodilsya v Vsemirnii den' aviazii i kosmonavtiki!",
      "Ты родился во Всемирный день авиации и космонавтики!"}},  // 45
    {4,
     13,
     {"Ti rodilsya v Vsemirnii den' rok-n-rola!",
      "Ты родился во Всемирный день рок-н-ролла!"}},                     // 46
    {4, 17, {"Ti rodilsya v den' Nauki!", "Ты родился в День науки!"}},  // 47
    {4,
     18,
     {"Ti rodilsya v megdunarodnii den' pamyatnikov i istoricheskih mest!",
      "Ты родился в Международный день памятников и исторических мест!"}},  // 48
    {4,
     21,
     {"Ti rodilsya v den' Tihoakeanskogo flota Rossii!",
      "Ты родился в День Тихоокеанского флота России!"}},  // 49
    {4,
     24,
     {"Ti rodilsya v megdunarodnii den' solidarnosti molodegi!",
      "Ты родился в Международный день солидарности молодежи!"}},  // 50
    {4,
     25,
     {"Ti rodilsya v Vsemirnii den' porodnennih chelovek!",
      "Ты родился во Всемирный день породненных человек!"}},  // 51
    {4,
     29,
     {"Ti rodilsya v megdunarodnii den' tanza!", "Ты родился в Международный день танца!"}},  // 52
    {4, 30, {"Ti rodilsya v VAL'PURGIEVU noch:-<!", "Ты родился в ВАЛЬПУРГИЕВУ ночь:-<!"}},   // 53
    {4, 30, {"Ti rodilsya v den' pogarnoi ohrani!", "Ты родился в День пожарной охраны!"}},   // 54
    {5, 1, {"Ti rodilsya v den' Vesni i Truda!", "Ты родился в День Весны и Труда!"}},        // 55
    {5,
     3,
     {"Ti rodilsya v Vsemirnii  den' svobodi pechati!",
      "Ты родился во Всемирный день свободы печати!"}},                   // 56
    {5, 5, {"Ti rodilsya v den' Evropi!", "Ты родился в День Европы!"}},  // 57
    {5,
     6,
     {"Ti rodilsya v den' Svyatogo Georgiya Pobedonosza!",
      "Ты родился в День святого Георгия Победоносца!"}},               // 58
    {5, 7, {"Ti rodilsya v den' Radio!", "Ты родился в День радио!"}},  // 59
    {5,
     8,
     {"Ti rodilsya v Vsemirnii den' krasnogo kresta!",
      "Ты родился во Всемирный день Красного Креста!"}},  // 60
    {5,
     12,
     {"Ti rodilsya v megdunarodnii den' medizinskoi sestri!",
      "Ты родился в Международный день медицинской сестры!"}},  // 61
    {5,
     15,
     {"Ti rodilsya v megdunarodnii den' sem'i!", "Ты родился в Международный день семьи!"}},  // 62
    {5,
     15,
     {"Ti rodilsya v den' osnovaniya metropolitena (1935)!",
      "Ты родился в день основания метрополитена (1935)!"}},  // 63
    {5,
     17,
     {"Ti rodilsya v megdunarodnii den' Elektrosvyazi!",
      "Ты родился в Международный день электросвязи!"}},  // 64
    {5,
     18,
     {"Ti rodilsya v megdunarodnii den' Muzeev!",
      "Ты родился в Международный день музеев!"}},                             // 65
    {5, 19, {"Ti rodilsya v den' Pionerov!", "Ты родился в День пионеров!"}},  // 66
    {5,
     21,
     {"Ti rodilsya v den' zashiti ot bezrabotizi!",
      "Ты родился в День защиты от безработицы!"}},  // 67
    {5,
     24,
     {"Ti rodilsya v den' Slavyanskoi pis'mennosti i kul'turi!",
      "Ты родился в День славянской письменности и культуры!"}},  // 68
    {5,
     25,
     {"Ti rodilsya v den' osvobogdeniya Afriki!", "Ты родился в День освобождения Африки!"}},  // 69
    {5,
     27,
     {"Ti rodilsya v Obsherossiskii den' bibliotek!",
      "Ты родился в Общероссийский день библиотек!"}},  // 70
    {5,
     28,
     {"Ti rodilsya v den' pogranichnih voisk!", "Ты родился в День пограничных войск!"}},  // 71
    {5, 29, {"Ti rodilsya v den' himika!", "Ты родился в День химика!"}},                  // 72
    {5,
     31,
     {"Ti rodilsya v den' otkaza ot tabakokureniya!",
      "Ты родился в День отказа от табакокурения!"}},  // 73
    {5,
     9,
     {"A kak mi nemzam v 45 gopu nadrali! S prazdnikom!    ",
      "А как мы немцам в 45-м жопу надрали! С праздником!  "}},  // 74
    {6,
     1,
     {"Tvoya zel' - zashihat' detei                        ",
      "Твоя цель - защищать детей                          "}},  // 75
    {6,
     5,
     {"Ti rodilsya v Vsemirnii den' ohrani okrugaushei sredi",
      "Ты родился во Всемирный день охраны окружающей среды!"}},                    // 76
    {6, 5, {"Ti rodilsya v den' melioratora!", "Ты родился в День мелиоратора!"}},  // 77
    {6,
     8,
     {"Ti rodilsya v den' sozial'nogo rabotnika!",
      "Ты родился в День социального работника!"}},  // 78
    {6,
     12,
     {"Ti rodilsya v den' nezavisimosti Rossii!",
      "Ты родился в День независимости России!"}},  // 79
    {6,
     12,
     {"Ti rodilsya v den' rabotnikov legkoi promishlennosti!",
      "Ты родился в День работников легкой промышленности!"}},  // 80
    {6,
     19,
     {"Ti rodilsya v den' medika! Bud' zdorov, ne bolei!",
      "Ты родился в День медика! Будь здоров, не болей!"}},                                   // 81
    {6, 21, {"Ti rodilsya v letnee solnzestoyanie!", "Ты родился в летнее солнцестояние!"}},  // 82
    {6,
     25,
     {"Ti rodilsya v den' drugbi, edineniya slavyan!",
      "Ты родился в День дружбы, единения славян!"}},  // 83
    {6,
     25,
     {"Ti rodilsya v den' izobretatelya i razionalizatora!",
      "Ты родился в День изобретателя и рационализатора!"}},                   // 84
    {6, 26, {"Ti rodilsya v den' molodegi!", "Ты родился в День молодежи!"}},  // 85
    {6,
     24,
     {"Ti rodilsya v samii dlinnii den'!                   ",
      "Ты родился в самый длинный день!                    "}},  // 86
    {7,
     1,
     {"Ti rodilsya v vsemirnii den' arhitekturi!",
      "Ты родился во Всемирный день архитектуры!"}},  // 87
    {7,
     3,
     {"Ti rodilsya v megdunarodnii den' koorporazii!",
      "Ты родился в Международный день кооперации!"}},  // 88
    {7,
     3,
     {"Ti rodilsya v den' obrazovaniya GAI(1936)!",
      "Ты родился в день образования ГАИ (1936)!"}},  // 89
    {7,
     4,
     {"Ti rodilsya v den' Nezavisimosti USA!", "Ты родился в День независимости США!"}},       // 90
    {7, 9, {"Ti rodilsya v den' Rossiiskoi pochti!", "Ты родился в День российской почты!"}},  // 91
    {8,
     2,
     {"Ti rodilsya v den' Vosdushno-Desantnih voisk!",
      "Ты родился в День Воздушно-десантных войск!"}},                                        // 92
    {8, 7, {"Ti rodilsya v den' geleznodorognika!", "Ты родился в День железнодорожника!"}},  // 93
    {8,
     8,
     {"Ti rodilsya v den' voinskoi slavi Rossii (Borodino)!",
      "Ты родился в День воинской славы России (Бородино)!"}},                             // 94
    {8, 10, {"Ti rodilsya v den' stroitelya!", "Ты родился в День строителя!"}},           // 95
    {8, 12, {"Ti rodilsya v den' fizkul'turnika!", "Ты родился в День физкультурника!"}},  // 96
    {8,
     12,
     {"Ti rodilsya v den' Voenno-vozdushnih sil!",
      "Ты родился в День Военно-воздушных сил!"}},  // 97
    {8,
     22,
     {"Ti rodilsya v den' Gosudarstvennogo Flaga Rossii!",
      "Ты родился в День Государственного флага России!"}},  // 98
    {8,
     23,
     {"Ti rodilsya v den' voinskoi slavi Rossii (Kursk)!",
      "Ты родился в День воинской славы России (Курск)!"}},  // 99
    {8,
     27,
     {"Ti rodilsya v den' Rossiiskogo kino!", "Ты родился в День российского кино!"}},  // 100
    {8,
     30,
     {"Tebe bit' vechnim shkol'nikom (Zavtra v shkolou(30.8.))",
      "Тебе быть вечным школьником (завтра в школу (30.8.))"}},               // 101
    {8, 31, {"Ti rodilsya v den' shahtera!", "Ты родился в День шахтера!"}},  // 102
    {9,
     8,
     {"Ti rodilsya v megdunarodnii den' solidarnosti gurnalistov!",
      "Ты родился в Международный день солидарности журналистов!"}},  // 103
    {9,
     8,
     {"Ti rodilsya v megdunarodnii den' iskoreneniya bezgramotnosti!",
      "Ты родился в Международный день искоренения безграмотности!"}},  // 104
    {9,
     9,
     {"Ti rodilsya v megdunarodnii den' Krasoti!",
      "Ты родился в Международный день красоты!"}},  // 105
    {9,
     16,
     {"Ti rodilsya vo vsemirnii den' zashiti Ozonovogo sloya!",
      "Ты родился во Всемирный день защиты озонового слоя!"}},  // 106
    {9,
     23,
     {"Ti rodilsya v den' osennego ravnodenstviya!",
      "Ты родился в день осеннего равноденствия!"}},  // 107
    {9,
     27,
     {"Ti rodilsya vo vsemirnii den' turista!", "Ты родился во Всемирный день туриста!"}},  // 108
    {9,
     1,
     {"Shkola-Tvoya sud'ba! Bit' tebe parashistom!         ",
      "Школа - твоя судьба! Быть тебе парашистом!          "}},  // 109
    {9,
     11,
     {"Plohoi den' dlya rogdenia! V etot den' rogdautsya tol'ko marsiane!",
      "Плохой день для рождения! В этот день рождаются только марсиане!"}},  // 110
    {10,
     1,
     {"Ti rodilsya v megdunarodnii den' muziki!",
      "Ты родился в Международный день музыки!"}},  // 111
    {10,
     1,
     {"Ti rodilsya v megdunarodnii den' pogilih ludei!",
      "Ты родился в Международный день пожилых людей!"}},  // 112
    {10,
     3,
     {"Ti rodilsya vo vsemirnii den' zashiti givotnih!",
      "Ты родился во Всемирный день защиты животных!"}},  // 113
    {10,
     4,
     {"Ti rodilsya v den' voenno-kosmicheskih sil!",
      "Ты родился в День Военно-космических сил!"}},  // 114
    {10,
     6,
     {"Ti rodilsya v megdunarodnii den' vracha!",
      "Ты родился в Международный день врача!"}},  // 115
    {10,
     10,
     {"Ti rodilsya v megdunarodnii den' psihicheskogo zdorov'ya",
      "Ты родился в Международный день психического здоровья!"}},  // 116
    {10,
     13,
     {"Ti rodilsya v megdunarodnii den' standartizazii!",
      "Ты родился в Международный день стандартизации!"}},                                   // 117
    {10, 16, {"Ti rodilsya v den' prodovol'stviya!", "Ты родился в День продовольствия!"}},  // 118
    {10,
     16,
     {"Ti rodilsya v den' nachal'nika v USA!", "Ты родился в День начальника в США!"}},  // 119
    {10,
     24,
     {"Ti rodilsya v megdunarodnii den' OON!", "Ты родился в Международный день ООН!"}},  // 120
    {10, 25, {"Ti rodilsya v den' tamogennika!", "Ты родился в День таможенника!"}},      // 121
    {10,
     26,
     {"Ti rodilsya v den' ingenera-mehannika!", "Ты родился в День инженера-механика!"}},  // 122
    {10,
     29,
     {"Ti rodilsya v den' rogdeniya Komsomola!", "Ты родился в день рождения комсомола!"}},  // 123
    {10,
     31,
     {"Ti rodilsya v den' vseh svyatih (Halloween)!",
      "Ты родился в День всех святых (Хеллоуин)!"}},  // 124
    {11,
     2,
     {"Ti rodilsya v megdunarodnii den' priznaniya peterburga!",
      "Ты родился в Международный день признания Петербурга!"}},  // 125
    {11,
     7,
     {"Ti rodilsya v den' primereniya i soglasiya!",
      "Ты родился в День примирения и согласия!"}},  // 126
    {11,
     9,
     {"Ti rodilsya vo vsemirnii den' kachestva!",
      "Ты родился во Всемирный день качества!"}},                             // 127
    {11, 10, {"Ti rodilsya v den' milizii!", "Ты родился в День милиции!"}},  // 128
    {11,
     10,
     {"Ti rodilsya vo vsemirnii den' molodegi!", "Ты родился во Всемирный день молодежи!"}},  // 129
    {11,
     12,
     {"Ti rodilsya v den' bankovskogo rabotnika!",
      "Ты родился в День банковского работника!"}},  // 130
    {11,
     13,
     {"Ti rodilsya v megdunarodnii den' slepih!",
      "Ты родился в Международный день слепых!"}},  // 131
    {11,
     15,
     {"Ti rodilsya vo Vsrossiiskii den' prizivnika!",
      "Ты родился во Всероссийский день призывника!"}},  // 132
    {11,
     16,
     {"Ti rodilsya v megdunarodnii den' bor'bi s kureniem!",
      "Ты родился в Международный день борьбы с курением!"}},                               // 133
    {11, 16, {"Ti rodilsya v den' morskoi pehoti!", "Ты родился в День морской пехоты!"}},  // 134
    {11,
     17,
     {"Ti rodilsya v  megdunarodnii den' studenta!",
      "Ты родился в Международный день студента!"}},  // 135
    {11,
     21,
     {"Ti rodilsya vo vsemirnii den' privetstvii!",
      "Ты родился во Всемирный день приветствий!"}},  // 136
    {11,
     21,
     {"Ti rodilsya v den' rabotnikov nalogovih organov!",
      "Ты родился в День работников налоговых органов!"}},                               // 137
    {11, 27, {"Ti rodilsya v den' blagodareniya!", "Ты родился в День благодарения!"}},  // 138
    {12,
     1,
     {"Ti rodilsya vo vsemirnii den' bor'bi so SPIDom",
      "Ты родился во Всемирный день борьбы со СПИДом!"}},  // 139
    {12,
     3,
     {"Ti rodilsya v megdunarodnii den' invalidov!",
      "Ты родился в Международный день инвалидов!"}},  // 140
    {12,
     11,
     {"Ti rodilsya vo vsemirnii den' prav cheloveka!",
      "Ты родился во Всемирный день прав человека!"}},                                      // 141
    {12, 12, {"Ti rodilsya v den' Konstituzii RF!", "Ты родился в День Конституции РФ!"}},  // 142
    {12,
     17,
     {"Ti rodilsya v den' raketnih voisk strategicheskogo naznacheniya!",
      "Ты родился в День Ракетных войск стратегического назначения!"}},  // 143
    {12,
     20,
     {"Ti rodilsya v den' rabotnika organov bezopastnosti!",
      "Ты родился в День работника органов безопасности!"}},  // 144
    {12,
     21,
     {"Ti rodilsya v den' zimnego solnzestoyaniya!",
      "Ты родился в день зимнего солнцестояния!"}},                                 // 145
    {12, 22, {"Ti rodilsya v den' energetika!", "Ты родился в День энергетика!"}},  // 146
    {12,
     25,
     {"Ti rodilsya v katolicheskoe Rogdestvo!", "Ты родился в католическое Рождество!"}},  // 147
    {12, 26, {"Ti rodilsya v den' boksa v USA!", "Ты родился в День бокса в США!"}},       // 148
    {12, 27, {"Ti rodilsya v den' spasitelya!", "Ты родился в День спасателя!"}},          // 149
    {12,
     31,
     {"Ti ne mog poterpet' s rogdeniem do novogo goda?  ",
      "Ты не мог потерпеть с рождением до Нового года?  "}},  // 150
}};

// At most one row fits a given date, because none of the fourteen numbers here occurs twice: 1945
// and 45 both lead to the fifth row, whose three texts give three lines. The two forms are written
// out, not computed, so a new row needs its short form entered by hand, as 0 is for 2000. A short
// form must not repeat one already present, or a typed year would collect the remarks of two rows.
// The doubled braces are there because std::array wraps a plain array, and each Text adds a pair
// of its own.
constexpr std::array<YearRemark, 7> kYearRemarks = {{
    {1941, 41, {{{"Ti gertva Voini?", "Ты жертва войны?"}}}},
    {1942, 42, {{{"Ti zastal Voinu!", "Ты застал войну!"}}}},
    {1943, 43, {{{"Ti zastal Voinu v samom razgare!", "Ты застал войну в самом разгаре!"}}}},
    {1944, 44, {{{"Ti rodilsya v konze    voini?", "Ты родился в конце войны?"}}}},
    {1945,
     45,
     {{{"Ti propustil samoe interesnoe...", "Ты пропустил самое интересное..."},
       {"Prikol'naya voinushka bila!", "Прикольная войнушка была!"},
       {"Mi ih zakolbasili!", "Мы их заколбасили!"}}}},
    {1991, 91, {{{"Ti gertva revoluzii?            ", "Ты жертва революции?            "}}}},
    {2000, 0, {{{"S Mileniumom Tebya!             ", "С миллениумом тебя!             "}}}},
}};

namespace {

// Can run in the compiler because the rows are constexpr, so a bad row stops the build instead of
// showing up in a reading. It guards the row count too. If the size were raised to 151 without a
// new row, the last element would be zero-filled, and its month 0 would make the result false. One
// row too many for the size is a compile error in itself. The size is part of the array's type, so
// the header and the definition have to change together.
constexpr bool everyRowIsADate() {
  // Each row is judged alone; neither the order nor repeated dates are looked at, since both may
  // vary. Row 20 is 28 February and row 21 is 23 February. 21 March has rows 29 to 32 and then row
  // 35, with 22 and 23 March in between, so a lookup that stopped at the first different date
  // would lose the theatre line. Code that needs sorted rows cannot rely on this check.
  for (const DateRemark& row : kDateRemarks) {
    // Month and day are unsigned bytes, so a constant below 0 or above 255 is already refused by
    // the braces as a narrowing conversion; what remains to catch is 0 and anything over the
    // limits. The limits also reveal swapped fields when the day is past 12: 21 March is {3, 21},
    // and {21, 3} fails on month 21. With smaller days the swap is a valid date, {8, 2} being 2
    // August, so mind that the month goes first. The day limit is 31 whatever the month; month
    // lengths are not tested here.
    if (row.month < 1 || row.month > 12 || row.day < 1 || row.day > 31 || !spelledAlike(row.text)) {
      // One bad row settles the result, so the scan ends here. The answer is a plain bool and does
      // not tell which row failed; the running numbers at the row ends help to find it by hand.
      return false;
    }
  }
  // Reached once all rows have passed the month, day and text tests. Passing does not mean equal
  // width for a row without padding: row 13 has 29 characters in Latin and 28 in Cyrillic. The
  // padded row 150 has 49 in both, 47 visible ones and two blanks, so a change to one spelling of
  // such a row means counting its blanks again.
  return true;
}
// Has to come after the function's body, since a constexpr function cannot be evaluated before it
// is defined. Nothing of the check remains at run time, and printCalendarRemarks does not repeat
// it: for a date row it writes the text and ends the line without asking whether the text is
// empty, as it does ask for year texts. An empty date text therefore has to be ruled out here, or
// it would come out as a line with nothing on it.
static_assert(everyRowIsADate(),
              "no date row is out of the calendar or left empty in an edition, and a padded "
              "row is as wide in Cyrillic");

// Differs from the date check in that a text may be absent: a year has room for three, and the
// slots a row does not list are left empty. The numbers year and shortYear are not examined, so
// whoever edits a row has to see that they belong together, as 1991 and 91 do.
constexpr bool everyYearTextSpelledAlike() {
  // Seven rows of three slots make 21 texts to look at, nine of them filled: three for 1945 and
  // one in each of the other six rows. The loop takes its bounds from the array, so an added row
  // is covered with no change here.
  for (const YearRemark& row : kYearRemarks) {
    // Takes the slots in the order in which they are printed. A gap between two filled slots is
    // accepted, and it does not cut the remark short either, because printing goes on past an
    // empty slot instead of ending there.
    for (const Text& text : row.texts) {
      // The emptiness test has to come first. The date assertion counts on spelledAlike to turn
      // down an empty text, so calling it on an unused slot would fail every row except the one
      // for 1945. A filled slot has to meet the same rule as a date text: the remark for 2000 has
      // 19 visible characters and 13 blanks in either spelling, 32 in all.
      if (!text.empty() && !spelledAlike(text)) return false;
      // Deals with the slots that the line above lets through. If empty() is true but the Cyrillic
      // spelling has words, true != false holds and the check fails; otherwise such a text would
      // sit in the table and never be printed, because printCalendarRemarks skips a slot on
      // empty(). The unused second slot of 1941 gives true != true, which is false, so the loop
      // goes on. A slot filled in both spellings compares false with false and passes as well.
      if (text.empty() != text.in(Edition::kCyrillic).empty()) return false;
    }
  }
  // True means that each slot is either filled in both spellings or empty in both. A row with
  // three empty slots meets that too and would print nothing for its year, so count the rows by
  // hand when changing the size of this array.
  return true;
}
// Kept apart from the date assertion so that the compiler's message tells which of the two tables
// to look at. Both helpers are in an unnamed namespace: other files cannot call them and their
// names cannot clash at link time, so they can be reshaped freely as long as the two assertions
// still call them.
static_assert(everyYearTextSpelledAlike(), "every year remark is there in both editions");

}  // namespace

}  // namespace teller
