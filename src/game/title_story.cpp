/*
 * Shows the opening screens: a title picture of maze rows under a banner, then two story pages.
 * Both pages go through showStoryPage, which clears the screen, prints the shared banner, the
 * prose and a continue line, then waits for a key. Compile-time checks hold each continue line to
 * its padded length and each prose line to the panel-line rule. titleScreen does not clear the
 * screen, so it prints below whatever is already on it; storyPages follows it and clears for each
 * page.
 */
#include "game/title_story.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "console/console.h"
#include "maze_art.h"
#include "world/page_lines.h"
#include "world/text_rules.h"

namespace game {

namespace {

// The title picture: a maze around the game's title, entered at the top left.
constexpr std::array<std::string_view, 21> kTitlePicture = {
    "                          ############################",
    "                                #  #     #  #        #",
    "                          ####  #  #  #  ####  #  #  ####",
    "                          #     #        #     #  #     #",
    "                          #  ####  #  #  #  ####  #######",
    "                          #  #  #  #  #  #  #        #  #",
    "                          #  #  ####  ####  ####  #  #  #",
    "                          #     #     #           #     #",
    "                          #  ################  #######  #",
    "                          # Vault Beneath Quarrow's Dusk#",
    "                          ####  ####  #######  #  #######",
    "                          #     #        #     #  #     #",
    "                          #######  #  ####  ##########  #",
    "                          #     #  #     #        #  #  #",
    "                          ####  #######  #  #######  #  #",
    "                          #        #     #  #     #     #",
    "                          ####  #  ####  #  #  #  #  ####",
    "                          #     #              #  #     #",
    "                          #  #  #  #  ####  ####  #  #  #",
    "                          #  #  #  #  #     #        #",
    "                          ############################",
};

// Both story pages carry this same banner, so the pages differ only in their prose and continue
// line.
constexpr std::string_view kStoryBanner = "Vault Beneath Quarrow's Dusk";

// With the two blank rows, banner, blank row, prose, blank row and continue line, this 12-line
// page fills 18 printed rows; the 13-line second page fills 19.
constexpr std::array<std::string_view, 12> kStoryPageOne = {
    " For many long seasons, Sevrick has walked where no map could guide him. Chosen",
    " by the elders of a distant hall and sent out with little more than a sword,",
    " a lantern and a blessing, he has crossed white salt flats that chant at night,",
    " forests whose black trees lean toward wanderers, and frozen rivers that boom",
    " and crack beneath a pale moon. He has slept in old villages that remember",
    " more than their own people do, and has listened by their fires to old songs",
    " of kings, of witches and of lost roads, and filled his head with lore that no",
    " scholar would dare to write down. Now his road brings him to the last name",
    " on his list: Kelvorin, a village built down into the earth, house below",
    " house, its lanes open to the sky, where gold was once dug from the dark and",
    " hauled up by rope. Travellers murmur that treasure sleeps in its depths, and",
    " that its dead never rest. Tonight he walks toward its gate.",
};

constexpr std::array<std::string_view, 13> kStoryPageTwo = {
    " At the gate a rider of the King waits for him, with a sealed letter. The King",
    " has heard of the wanderer from the far roads, and now asks for his help, for",
    " the realm hangs on the edge of ruin. The witch Hazimyra, who has hidden",
    " for a hundred years in the deep places of the world, means to wake the old",
    " dragon Skarnivuld. Once he stole the sun from the gods and set it over the",
    " cold earth to warm it to life, and the first people sang his praises.",
    " But his long sleep has soured into rage, and if he wakes now, the fire which",
    " once gave life will burn the whole world into ash and bitter cinders.",
    " Only the Five Treasures, strewn long ago across the deep cave, the cemetery,",
    " the castle, its tall watchtower and the endless maze beneath them, can hold",
    " the dragon in his slumber. Gather them, the King writes, and carry them into",
    " the portal deep in the maze before her rites, due at the next full moon.",
    " The moon is rising. Do not tarry.",
};

// The continue lines are padded with blanks to their full width.
constexpr std::string_view kTitleContinue =
    " Press 'Enter' to read a story of ADVENTURE.               ";
// The trailing blanks are part of each string's length, and the static_assert below counts them.
constexpr std::string_view kPageOneContinue = " Press 'Enter' to [CONTINUE].           ";
constexpr std::string_view kPageTwoContinue =
    " Press 'Enter' to begin the ADVENTURE.               ";
// Editing any continue text means adjusting its trailing blanks so the total length stays as
// asserted, or the build fails.
static_assert(kTitleContinue.size() == 59 && kPageOneContinue.size() == 40 &&
              kPageTwoContinue.size() == 53);

// Every prose line is a panel line: one blank, then text, within 79 columns.
template <std::size_t N>
constexpr bool proseOk(const std::array<std::string_view, N>& lines) {
    // This runs at compile time, so a single prose line that breaks the rule stops the build
    // rather than showing a ragged page.
    return std::ranges::all_of(lines, world::text::proseLineOk);
}

// Both pages are checked here; a third page would need its own check added.
static_assert(proseOk(kStoryPageOne) && proseOk(kStoryPageTwo));

// Draws one full story page and blocks until a key arrives. Because it clears first, each page
// starts at the top whatever the title screen left behind.
void showStoryPage(console::Console& out, std::span<const std::string_view> prose,
                   std::string_view continueLine) {
    out.clear();
    out.print("");
    out.print("");
    out.print(world::bannerLine(kStoryBanner));
    out.print("");
    for (std::string_view line : prose) out.print(line);
    out.print("");
    out.print(continueLine);
    // The page stays on view until this wait returns; only then can the next page clear it.
    out.waitKey();
}

}  // namespace

// Prints 4 blank rows, the welcome banner, 2 blanks, the 21 picture rows and 1 blank (29 rows in
// all) before the continue line, then waits for a key.
void titleScreen(Session& session) {
    console::Console& out = session.out;
    for (int i = 0; i < 4; ++i) out.print("");
    out.print(world::bannerLine("Welcome_Adventurer_to"));
    out.print("");
    out.print("");
    // Each row is passed through mazeGlyphs before printing rather than printed as the literal
    // characters above.
    for (std::string_view row : kTitlePicture) out.print(mazeGlyphs(row));
    out.print("");
    // Lines 29 and 30 both land on row 29 and scroll the picture up by two rows.
    out.print(kTitleContinue);
    out.waitKey();
}

// Page one must be dismissed before page two is drawn, since each call ends in its own key wait.
void storyPages(Session& session) {
    showStoryPage(session.out, kStoryPageOne, kPageOneContinue);
    showStoryPage(session.out, kStoryPageTwo, kPageTwoContinue);
}

}  // namespace game
