#pragma once

#include "world/items.h"

namespace world::items {

// Every item, in the order of the flags, of the inventory lines and of every test made on
// them. The checks of the interaction tables read the nouns; items.cpp checks the records.
inline constexpr ItemRecord kItemTable[] = {
    {"LANTERN", Item::Lantern, true, " An old dented tin lantern to vanquish the darkness.",
     "Lantern",
     PanelLines{{
         " A battered tin lantern that has travelled many roads with you, from the",
         " village lanes to paths no map remembers. Its sides are scratched and dented,",
         " and the metal, once bright, has faded to a dull and weary brown. The glass",
         " is cracked from corner to corner and blackened with the soot of a thousand",
         " nights. When you lift it, something loose rattles softly inside, yet the",
         " little flame still burns.",
     }},
     0, "", false},
    {"SWORD", Item::Sword, true, " Crafted out of only the finest steel in the region.", "Sword",
     PanelLines{{
         " A strong blade, though the years have worn it hard. Its edge is notched in a",
         " dozen places, and the steel has dulled to a flat grey that hardly catches",
         " the light of your lantern. Still, it keeps enough of its bite to hack a way",
         " through the choking vines and brambles that swallow the old temple paths.",
         " Near the hilt a crust of corrosion has crept over the metal, and every spot",
         " of it recalls a fight long past: a blow turned aside, a wound not taken,",
         " a night you lived through.",
     }},
     0, "", false},
    {"SHARD", Item::Shard, false, " The Shard of Eternal Light.", "The Shard Of Eternal Light",
     PanelLines{{
         " A sliver of crystal that holds the pure, primal light of the first dawn. Its",
         " glow can pierce the darkness of the witch's spells and break them apart.",
     }},
     71, "-You have taken 'The Shard of Eternal Light'.", true},
    {"RELIC", Item::Relic, false, " The Pelmarosse Relic.", "The Pelmarosse Relic",
     PanelLines{{
         " A gem that burns without fire, torn from the breast of the dragon. For the",
         " space of one heartbeat it grants its holder power over life and death.",
     }},
     126, "-You have taken 'The Pelmarosse Relic'.", true},
    {"CROWN", Item::Crown, false, " The Zoravantine Crown.", "The Zoravantine Crown",
     PanelLines{{
         " An ancient crown wrought from woven starlight. It opens the hidden way into",
         " the witch's secret realm, and her wards crumble before it.",
     }},
     186, "-You have taken 'The Zoravantine Crown'.", true},
    {"DULK", Item::Dulk, false, " The Fangspire of Dulk.", "The Fangspire Of Dulk",
     PanelLines{{
         " A fabled blade ground from a single dragon scale, thin and black as night.",
         " It alone can sever the bond between the witch and the powers of darkness.",
     }},
     248, "-You have taken 'The Fangspire of Dulk'.", true},
    {"TEAR", Item::Tear, false, " The Ashen Tear.", "The Ashen Tear",
     PanelLines{{
         " A tear wept by the grieving dragon, hardened over the ages into a pale grey",
         " jewel. Its touch can wash the curse from the witch's blackened soul.",
     }},
     298, "-You have taken 'The Ashen Tear'.", true},
    {"HEART", Item::Heart, false, " The Crystal Heart.", "The Crystal Heart",
     PanelLines{{
         " A crystal shaped like a heart, glowing with a soft blue light from within.",
         " It is sealed in a shell of ice that never melts, yet it lies warm in your",
         " hand. Some say the life of an ancient winter spirit still beats inside it.",
     }},
     392, "-You have taken 'The Crystal Heart'.", false},
    {"CHALICE", Item::Chalice, false, " The Ember Chalice.", "The Ember Chalice",
     PanelLines{{
         " A cup cast from living lava, still warm to the touch after untold years.",
         " Fire fills it to the brim and sways within, yet never spills over its lip.",
     }},
     468, "-You have taken 'The Ember Chalice'.", false},
    {"MIRROR", Item::Mirror, false, " The Obsidian Mirror.", "The Obsidian Mirror",
     PanelLines{{
         " A dark mirror of polished obsidian in a frame of twisted silver. It shows",
         " what is hidden from the eye, and at times a glimpse of days long gone.",
     }},
     506, "-You have taken 'The Obsidian Mirror'.", false},
    {"SHIELD", Item::Shield, false, " The Shield of Eternity.", "The Shield Of Eternity",
     PanelLines{{
         " A shining shield forged by the smiths of the heavens. Across its face the",
         " battles of every age move like living pictures, won and lost again. No blow",
         " can break it, and even the darkest curse glances harmlessly from its rim.",
     }},
     642, "-You have taken 'The Shield of Eternity'.", false},
    {"GAUNTLET", Item::Gauntlet, false, " The Gauntlet of Dominion.", "The Gauntlet Of Dominion",
     PanelLines{{
         " A huge glove of blackened steel, far too large for any ordinary hand. Red",
         " gems stud its knuckles and wrist, and they throb with a slow, dull light,",
         " like the pulse of something that is still alive.",
     }},
     710, "-You have taken 'The Gauntlet of Dominion'.", false},
};

}  // namespace world::items
