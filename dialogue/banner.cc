#include "dialogue/banner.h"

#include <array>
#include <string_view>

namespace teller {

namespace {

constexpr std::array<std::string_view, kBannerRows> kRows = {{
    "*********************************************** ****       *********************",
    "**** * *   *******  *** *** *  ** * ************ ** ******  ********************",
    "****   * * *****   *** * **  * **   ************   *0**||***  ******************",
    "****** * * *****   ** *** * ** ** * **************  --*||***  ******************",
    "****************************************************         *******************",
    "********************************************************************************",
    "****       ******* ********** ********** ***** ****** *** *****  ***        ****",
    "**** ************ * ******** * ******** * **** ****** *** **** * *** ***********",
    "**** *********** *** ****** *** ****** *** *** ****** *** **** * *** ***********",
    "**** ********** ***** **** ***** **** ***** ** ****** *** *** ** *** ***********",
    "**** ********** ***** **** ***** **** ***** **        *** *** ** ***        ****",
    "**** ********** ***** **** ***** **** ***** ** ****** *** ** *** *** ***********",
    "**** **********       **** ***** ****       ** ****** *** ** *** *** ***********",
    "**** ********** ***** **** ***** **** ***** ** ****** *** * **** *** ***********",
    "**** ********** ***** ****       **** ***** ** ****** ***  ***** ***        ****",
    "************************  ******  **********************************************",
    "************************ ********* *********************************************",
    "***********-**********************************************000*******Korvaldes***",
    "**********---***********1**1**************8****************0********************",
    "*********-----*********111111***********88888************00000*****Didudizevod**",
    "**********---***********1111**************8***************000*******************",
    "***********-*************11**************888***************0**********v 2.3*****",
    "********************************************************************************",
}};

constexpr bool allRowsFit() {
  for (std::string_view row : kRows) {
    if (row.size() != static_cast<std::size_t>(kBannerWidth)) return false;
  }
  return true;
}
static_assert(allRowsFit(), "every banner row fills one 80-column line");

}  // namespace

void printBanner(Console& console) {
  const Screen& screen = console.screen();
  const int columns = console.columns();
  // On a narrower terminal a full row would wrap into noise; cut to the width, the rows
  // keep the picture's left part whole, one row a line.
  const std::size_t width = columns > 0 && columns < kBannerWidth
                                ? static_cast<std::size_t>(columns)
                                : std::size_t{kBannerWidth};
  // A terminal gets a line end after every row, so that one that reflows its text on a
  // resize keeps the rows apart; at the edge of an xterm-type screen the line end only
  // moves on. The Windows console is already on the next line after a row that fills
  // it, so there rows that fill its width go back to back, as into a file or a pipe.
  const bool breakRows =
      screen.terminal && !(screen.wrapsAtEdge && columns == static_cast<int>(width));
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    console.writeFitted(kRows[i].substr(0, width));
    if (breakRows && i + 1 < kRows.size()) console.endLine();
  }
  console.endLine();
}

}  // namespace teller
