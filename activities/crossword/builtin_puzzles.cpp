// The forty crossword puzzles on any subject, twenty per level. Made by make_puzzles.py from
// general_words.txt; edit the list and run the maker again rather than this file.
#include "activities/crossword/builtin_puzzles.h"

namespace crossword {

namespace {

// Each entry holds four strings: the clue number, the answer, the clue text and the answer's first
// cell as a decimal offset into L1P1Pattern, read row by row at thirteen cells a row. One-digit
// numbers are padded to three characters with leading spaces, while two-digit ones such as "12"
// are not. Entries run in rising number order. Worked example: TRUCK starts at offset 6 (row 0,
// column 6), and its five letters sit thirteen apart, at 6, 19, 32, 45 and 58. Its R at 19 is
// therefore the first letter of RAKE in the across list.
const BuiltinEntry L1P1Down[] = {
    {"  2", "TRUCK", "LARGE VEHICLE FOR CARRYING LOADS", "6"},
    {"  3", "DESK", "TABLE WHERE A PUPIL WRITES", "9"},
    {"  5", "WEEK", "SEVEN DAYS", "30"},
    {"  7", "NURSE", "HELPS THE DOCTOR CARE FOR PATIENTS", "38"},
    {"  9", "DOLL", "TOY THAT LOOKS LIKE A PERSON", "60"},
    {"12", "HEN", "MOTHER CHICKEN", "75"},
    {"13", "US", "YOU AND ME", "81"},
    {"14", "SO", "___ LONG, FAREWELL", "84"},
};
// Across answers fill consecutive offsets in one row of thirteen. ROOT starts at 3 and covers 3 to
// 6, so its T is TRUCK's first letter at 6. A number can head both lists: 3 is DESK down and DOG
// across, both from offset 9, so they share the D. A clue containing ___ marks the blank the
// answer fills.
const BuiltinEntry L1P1Across[] = {
    {"  1", "ROOT", "UNDERGROUND PART OF A PLANT", "3"},
    {"  3", "DOG", "PET THAT BARKS AND WAGS ITS TAIL", "9"},
    {"  4", "RAKE", "GARDEN TOOL FOR LEAVES", "19"},
    {"  6", "SWAN", "GRACEFUL WHITE WATER BIRD", "35"},
    {"  8", "BEACH", "SANDY SHORE", "42"},
    {"10", "OR", "THIS ___ THAT", "63"},
    {"11", "MOTH", "NIGHT INSECT DRAWN TO LIGHT", "72"},
    {"15", "EYE", "USED FOR SEEING", "88"},
    {"16", "SCHOOL", "PLACE OF LEARNING", "94"},
};
// Eight thirteen-character literals join into one 104-character string plus its terminator.
// Offsets in the entry tables land on '1' cells, answers run through ' ' cells, and '*' cells hold
// no letter. The sixteen '1' cells, taken in offset order, match numbers 1 to 16: row 0 holds 1, 2
// and 3 at offsets 3, 6 and 9, and row 7 holds 16 at offset 94.
const char L1P1Pattern[] =
    "***1  1**1  *"
    "******1   ***"
    "****1* **1  1"
    "***1    * ** "
    "**** * *1**1 "
    "**** **1  1* "
    "***1**1* *1  "
    "***1     * **"
    ;

// CAT runs from offset 1 through 14 to 27, and 27 is where TEAM begins across, so the two share
// the T. Number 13 appears in both lists: CAR down and CAP across both start at offset 69.
const BuiltinEntry L1P2Down[] = {
    {"  1", "CAT", "PET THAT PURRS", "1"},
    {"  2", "COMB", "TOOTHED TOOL FOR HAIR", "4"},
    {"  3", "SHEEP", "WOOLLY FARM ANIMAL", "19"},
    {"  6", "GARDEN", "PLACE WHERE VEGETABLES GROW", "34"},
    {"  7", "OATS", "GRAIN USED IN PORRIDGE", "39"},
    {"12", "ONE", "FIRST NUMBER", "67"},
    {"13", "CAR", "DRIVES ON THE ROAD", "69"},
    {"15", "ON", "OPPOSITE OF OFF", "88"},
};
// CLOCK fills offsets 1 to 5 of row 0, and its second C, at 4, is the first letter of COMB in the
// down list. Eleven across entries pair with eight down ones here, so the two arrays need not be
// the same length.
const BuiltinEntry L1P2Across[] = {
    {"  1", "CLOCK", "TELLS THE TIME", "1"},
    {"  4", "TEAM", "PLAYERS ON THE SAME SIDE", "27"},
    {"  5", "HUG", "WARM SQUEEZE WITH BOTH ARMS", "32"},
    {"  8", "BEE", "INSECT THAT MAKES HONEY", "43"},
    {"  9", "AT", "___ HOME", "47"},
    {"10", "EAR", "USED FOR LISTENING", "58"},
    {"11", "TWO", "NUMBER OF SHOES IN A PAIR", "65"},
    {"13", "CAP", "HAT WITH A VISOR", "69"},
    {"14", "DO", "___ YOUR BEST", "73"},
    {"16", "BEAR", "LARGE ANIMAL THAT HIBERNATES", "92"},
    {"17", "BANANA", "LONG YELLOW FRUIT", "97"},
};
// Seventeen '1' cells, numbered in offset order, match clue numbers 1 to 17. Row 5 alone holds
// four of them, at offsets 65, 67, 69 and 73, which are numbers 11 to 14.
const char L1P2Pattern[] =
    "*1  1 *******"
    "* ** *1******"
    "*1   *1 1****"
    "1***1  *1 ***"
    " *****1  ****"
    "1 1*1  *1 ***"
    " * * *** *1**"
    "*1   *1     *"
    ;

// BRIDGE starts at 6 and steps by thirteen through 19, 32, 45, 58 and 71, filling column 6 from
// row 0 to row 5. Its first letter is also BED's, since number 1 heads both lists at offset 6.
const BuiltinEntry L1P3Down[] = {
    {"  1", "BRIDGE", "CROSSES OVER A RIVER", "6"},
    {"  2", "DRUM", "INSTRUMENT YOU BEAT", "8"},
    {"  3", "ICE", "FROZEN WATER", "14"},
    {"  6", "PURPLE", "COLOR OF A GRAPE", "29"},
    {"  8", "WHALE", "LARGEST ANIMAL IN THE SEA", "38"},
    {"  9", "MELON", "LARGE JUICY FRUIT WITH A RIND", "39"},
    {"12", "SAW", "TOOL FOR CUTTING WOOD", "73"},
    {"13", "AT", "___ HOME", "75"},
};
// ORANGE fills row 4 from offset 54 to 59. Its G at 58 is also the fifth letter of BRIDGE, counted
// as 6 + 4×13 = 58, so a change to either word has to keep that shared letter.
const BuiltinEntry L1P3Across[] = {
    {"  1", "BED", "PLACE WHERE YOU SLEEP", "6"},
    {"  4", "RED", "COLOR OF A FIRE ENGINE", "21"},
    {"  5", "CUP", "HOLDS A DRINK", "27"},
    {"  7", "HI", "FRIENDLY GREETING", "31"},
    {"  9", "ME", "MYSELF", "39"},
    {"10", "MONTH", "ABOUT FOUR WEEKS", "47"},
    {"11", "ORANGE", "FRUIT AND COLOR", "54"},
    {"12", "SNAIL", "SLOW CREATURE THAT CARRIES ITS HOME", "73"},
    {"14", "OR", "THIS ___ THAT", "78"},
    {"15", "KEY", "OPENS A LOCK", "93"},
    {"16", "OWL", "NIGHT BIRD THAT HOOTS", "98"},
};
// Sixteen '1' cells give numbers 1 to 16 in offset order; row 2 holds four of them, at 27, 29, 31
// and 38, which are numbers 5 to 8.
const char L1P3Pattern[] =
    "******1 1****"
    "*1**** *1  **"
    "*1 1*1 * ***1"
    "1 * ** *1    "
    " *1     **** "
    " ** ** *1 1  "
    "1 * **** * * "
    " *1  **1  ***"
    ;

// ELBOW runs down column 0 through offsets 0, 13, 26, 39 and 52. Its E, B and W are the first
// letters of EGG, BERRY and WORM in the across list, so this one down word fixes three across
// starts.
const BuiltinEntry L1P4Down[] = {
    {"  1", "ELBOW", "JOINT IN THE MIDDLE OF THE ARM", "0"},
    {"  2", "KEY", "OPENS A LOCK", "4"},
    {"  4", "HAT", "WORN ON THE HEAD", "9"},
    {"  5", "EAGLE", "LARGE BIRD OF PREY", "12"},
    {"  6", "CASTLE", "HOME OF A KING", "20"},
    {"  9", "GO", "OPPOSITE OF STOP", "49"},
    {"11", "RICE", "SMALL WHITE GRAINS", "54"},
    {"12", "PIE", "BAKED DESSERT WITH A CRUST", "57"},
    {"13", "TOE", "LITTLE PIGGY THAT WENT TO MARKET", "61"},
};
// THREE fills offsets 8 to 12. Number 3 has no down entry, yet its H at 9 and its last E at 12
// begin HAT and EAGLE, numbers 4 and 5 in the down list.
const BuiltinEntry L1P4Across[] = {
    {"  1", "EGG", "LAID BY A HEN", "0"},
    {"  3", "THREE", "NUMBER OF SIDES OF A TRIANGLE", "8"},
    {"  7", "BERRY", "SMALL JUICY FRUIT", "26"},
    {"  8", "ANT", "SMALL INSECT THAT LIVES IN A COLONY", "33"},
    {"10", "WORM", "CRAWLER FOUND IN GARDEN SOIL", "52"},
    {"12", "POTATO", "VEGETABLE MADE INTO FRENCH FRIES", "57"},
    {"14", "CAVE", "HOLLOW IN A HILLSIDE", "80"},
    {"15", "EYE", "USED FOR SEEING", "85"},
    {"16", "ME", "MYSELF", "92"},
};
// Row 0 holds five '1' cells, at 0, 4, 8, 9 and 12, numbers 1 to 5, and row 5 holds none. The
// sixteen cells in all match numbers 1 to 16.
const char L1P4Pattern[] =
    "1  *1***11  1"
    " *** **1* ** "
    "1    **1  ** "
    " ****** **1* "
    "1 1 *1   1 * "
    "** ** * * ***"
    "**1   *1  ***"
    "*1 **********"
    ;

// CELERY starts at 8 and takes offsets 8, 21, 34, 47, 60 and 73. Its last letter Y, at 73, is the
// start of YEAR, number 15 in the across list.
const BuiltinEntry L1P5Down[] = {
    {"  2", "AS", "JUST ___ I THOUGHT", "2"},
    {"  3", "DUCK", "BIRD THAT QUACKS", "4"},
    {"  5", "CELERY", "CRUNCHY GREEN STALK", "8"},
    {"  6", "TO", "FROM HERE ___ THERE", "11"},
    {"  8", "FOG", "LOW CLOUD THAT HIDES THE VIEW", "25"},
    {"  9", "US", "YOU AND ME", "27"},
    {"12", "SEED", "A PLANT GROWS FROM IT", "57"},
    {"13", "LAMB", "YOUNG SHEEP", "62"},
};
// HAND covers 1 to 4 and POCKET 6 to 11, both in row 0. HAND's A at 2 and D at 4 begin AS and
// DUCK; POCKET's C at 8 and T at 11 begin CELERY and TO.
const BuiltinEntry L1P5Across[] = {
    {"  1", "HAND", "HAS FIVE FINGERS", "1"},
    {"  4", "POCKET", "PLACE FOR COINS IN CLOTHING", "6"},
    {"  7", "OF", "A GLASS ___ MILK", "24"},
    {"10", "CIRCLE", "ROUND SHAPE", "30"},
    {"11", "SOCK", "WORN INSIDE A SHOE", "40"},
    {"12", "STAR", "TWINKLES IN THE NIGHT SKY", "57"},
    {"14", "MULE", "OFFSPRING OF A HORSE AND A DONKEY", "67"},
    {"15", "YEAR", "TWELVE MONTHS", "73"},
    {"16", "TOAD", "BUMPY COUSIN OF THE FROG", "93"},
    {"17", "CRAB", "SEA CREATURE THAT WALKS SIDEWAYS", "98"},
};
// Row 0 holds six '1' cells, from offset 1 to 11, numbers 1 to 6, and row 6 holds none. The
// seventeen cells match numbers 1 to 17.
const char L1P5Pattern[] =
    "*11 1*1 1  1*"
    "** * *** **11"
    "*1**1     ** "
    "*1   *** *** "
    "*****1   *1**"
    "**1   **1   *"
    "***** **** **"
    "**1   *1   **"
    ;

// VIOLIN covers 11, 24, 37, 50, 63 and 76, column 11 from row 0 to row 5. Its second I, at 63, is
// where IF starts across as number 12.
const BuiltinEntry L1P6Down[] = {
    {"  1", "ROBIN", "RED-BREASTED SONGBIRD", "2"},
    {"  2", "APPLE", "FRUIT THAT KEEPS THE DOCTOR AWAY", "6"},
    {"  3", "UP", "OPPOSITE OF DOWN", "9"},
    {"  4", "VIOLIN", "PLAYED WITH A BOW", "11"},
    {"  6", "KEY", "OPENS A LOCK", "17"},
    {"  8", "MOOSE", "LARGEST MEMBER OF THE DEER FAMILY", "21"},
    {"  9", "HARP", "INSTRUMENT WITH MANY STRINGS", "39"},
    {"13", "PIG", "FARM ANIMAL THAT OINKS", "69"},
    {"14", "SO", "___ LONG, FAREWELL", "72"},
    {"15", "EAR", "USED FOR LISTENING", "75"},
    {"17", "IT", "TAG, YOU'RE ___", "79"},
};
// PUMPKIN, seven letters, fills row 1 from 19 to 25, columns 6 to 12, ending at the right edge.
// Its P at 19 is APPLE's second letter and its M at 21 starts MOOSE. BOOK's K at 17 starts KEY.
const BuiltinEntry L1P6Across[] = {
    {"  5", "BOOK", "HAS PAGES AND A COVER", "14"},
    {"  7", "PUMPKIN", "LARGE ORANGE SQUASH", "19"},
    {"10", "YELLOW", "COLOR OF A LEMON", "43"},
    {"11", "AUNT", "MOTHER'S SISTER", "52"},
    {"12", "IF", "___ AT FIRST YOU DON'T SUCCEED", "63"},
    {"14", "SEVEN", "NUMBER OF DAYS IN A WEEK", "72"},
    {"16", "PICNIC", "MEAL OUTDOORS ON A BLANKET", "78"},
    {"18", "CRAB", "SEA CREATURE THAT WALKS SIDEWAYS", "100"},
};
// Eighteen '1' cells match numbers 1 to 18. Row 2 has none, and row 6 opens with two side by side
// at 78 and 79, numbers 16 and 17.
const char L1P6Pattern[] =
    "**1***1**1*1*"
    "*1  1*1 1    "
    "** * * * ** *"
    "1* *1     * *"
    "1   ** * **1 "
    " ***1**1  1 *"
    "11    * ** **"
    "* ** ****1   "
    ;

// DAISY runs down column 1 through 1, 14, 27, 40 and 53. Its A at 14 is PANDA's second letter, and
// its Y at 53 is SYRUP's second letter.
const BuiltinEntry L1P7Down[] = {
    {"  1", "DAISY", "WHITE FLOWER WITH A YELLOW CENTER", "1"},
    {"  2", "IT", "TAG, YOU'RE ___", "11"},
    {"  4", "AN", "___ APPLE A DAY", "17"},
    {"  5", "FOX", "SLY ANIMAL WITH A BUSHY TAIL", "19"},
    {"  6", "KETTLE", "POT FOR BOILING WATER", "22"},
    {"  7", "EYE", "USED FOR SEEING", "25"},
    {"10", "SAND", "GRAINS ON A BEACH", "52"},
    {"11", "ROSE", "FLOWER WITH THORNS", "54"},
    {"12", "CAKE", "BIRTHDAY DESSERT WITH CANDLES", "59"},
    {"13", "COW", "FARM ANIMAL THAT GIVES MILK", "70"},
    {"15", "EGG", "LAID BY A HEN", "77"},
};
// KITE covers 22 to 25, row 1 columns 9 to 12. It shares its K with KETTLE, number 6 in both
// lists, and its E at 25 begins EYE down.
const BuiltinEntry L1P7Across[] = {
    {"  3", "PANDA", "BLACK AND WHITE BEAR", "13"},
    {"  6", "KITE", "TOY THAT FLIES ON A STRING", "22"},
    {"  8", "NOODLE", "LONG THIN PASTA", "30"},
    {"  9", "TREE", "TALL PLANT WITH A TRUNK", "48"},
    {"10", "SYRUP", "SWEET TOPPING FOR WAFFLES", "52"},
    {"12", "CAT", "PET THAT PURRS", "59"},
    {"14", "LAKE", "INLAND BODY OF WATER", "74"},
    {"16", "COOKIE", "SWEET TREAT WITH CHOCOLATE CHIPS", "82"},
    {"17", "DEER", "ANIMAL WITH ANTLERS", "91"},
    {"18", "DOG", "PET THAT BARKS AND WAGS ITS TAIL", "101"},
};
// Row 1 holds five '1' cells, at 13, 17, 19, 22 and 25, which are numbers 3 to 7. The eighteen
// cells in all match numbers 1 to 18.
const char L1P7Pattern[] =
    "*1*********1*"
    "1   1*1**1  1"
    "* **1     ** "
    "* **** **1   "
    "1 1  **1  ***"
    " * **1* *1  1"
    " * *1     ** "
    "1   * * **1  "
    ;

// TOWEL fills column 0 from row 3 to row 7, at 39, 52, 65, 78 and 91. It shares its T with TO
// across, and its L at 91 begins LAMP.
const BuiltinEntry L1P8Down[] = {
    {"  1", "DO", "___ YOUR BEST", "1"},
    {"  2", "PEAR", "FRUIT SHAPED LIKE A BELL", "3"},
    {"  3", "CALF", "BABY COW", "6"},
    {"  6", "NO", "OPPOSITE OF YES", "35"},
    {"  7", "TOWEL", "USED TO DRY OFF", "39"},
    {"  9", "OVEN", "WHERE A CAKE IS BAKED", "44"},
    {"11", "SWIM", "MOVE THROUGH THE WATER", "54"},
    {"12", "FROG", "GREEN JUMPING POND ANIMAL", "59"},
};
// PENCIL covers 3 to 8 in row 0. Its P is PEAR's first letter, since number 2 heads both lists at
// offset 3, and its C at 6 begins CALF.
const BuiltinEntry L1P8Across[] = {
    {"  2", "PENCIL", "WRITING TOOL WITH AN ERASER", "3"},
    {"  4", "NOSE", "USED FOR SMELLING", "13"},
    {"  5", "LION", "KING OF THE JUNGLE", "32"},
    {"  7", "TO", "FROM HERE ___ THERE", "39"},
    {"  8", "ROOF", "TOP OF A HOUSE", "42"},
    {"10", "OX", "STRONG ANIMAL THAT PULLS A PLOW", "48"},
    {"13", "WAVE", "ROLLS ONTO THE SHORE", "67"},
    {"14", "NOON", "TWELVE O'CLOCK IN THE DAY", "83"},
    {"15", "LAMP", "GIVES LIGHT ON A DESK", "91"},
};
// Fifteen '1' cells, numbered in offset order, match clue numbers 1 to 15; row 3 holds four of
// them, at 39, 42, 44 and 48.
const char L1P8Pattern[] =
    "*1*1  1  ****"
    "1   ** ******"
    "*** **1  1***"
    "1 *1 1 **1 **"
    " *1** *1*****"
    " *1   * *****"
    " * **1   ****"
    "1   *** *****"
    ;

const BuiltinEntry L1P9Down[] = {
    {"  1", "BELL", "IT RINGS", "0"},
    {"  3", "MUFFIN", "SMALL CAKE FOR BREAKFAST", "3"},
    {"  4", "HAMMER", "TOOL TO DRIVE NAILS", "5"},
    {"  5", "DOOR", "YOU KNOCK ON IT", "8"},
    {"  6", "KIND", "GENTLE AND CARING", "11"},
    {"12", "ARM", "LIMB WITH AN ELBOW", "49"},
    {"13", "SALT", "SEASONING THAT SITS BY THE PEPPER", "53"},
    {"14", "KNEE", "JOINT IN THE MIDDLE OF THE LEG", "64"},
};
// AM covers 2 and 3, and its M begins MUFFIN down at 3. SPIDER fills row 4 from 53 to 58, stopping
// where column 7 is blocked.
const BuiltinEntry L1P9Across[] = {
    {"  2", "AM", "I ___ HERE", "2"},
    {"  4", "HEAD", "TOP OF THE BODY", "5"},
    {"  7", "OH", "WORD OF SURPRISE", "21"},
    {"  8", "IF", "___ AT FIRST YOU DON'T SUCCEED", "24"},
    {"  9", "LEAF", "GREEN PART OF A TREE", "26"},
    {"10", "MY", "BELONGING TO ME", "31"},
    {"11", "BREAD", "LOAF FOR SANDWICHES", "46"},
    {"13", "SPIDER", "CREATURE WITH EIGHT LEGS", "53"},
    {"15", "LEMON", "SOUR YELLOW FRUIT", "73"},
    {"16", "STORM", "BAD WEATHER WITH THUNDER", "91"},
    {"17", "HORSE", "ANIMAL RIDDEN BY A COWBOY", "99"},
};
// Row 0 holds six '1' cells, at 0, 2, 3, 5, 8 and 11, numbers 1 to 6, and row 6 has none.
// Seventeen cells match numbers 1 to 17.
const char L1P9Pattern[] =
    "1*11*1  1**1*"
    " ** * **1 *1 "
    "1   *1 * ** *"
    " ** * *1  1 *"
    "*1     *** *1"
    "* * * **1    "
    "* ********** "
    "1    ***1    "
    ;

// BEAVER runs from 2 through 15, 28, 41 and 54 to 67. Its E at 15 is the E of WE across, and its R
// at 67 is TURTLE's third letter.
const BuiltinEntry L1P10Down[] = {
    {"  1", "BEAVER", "ANIMAL THAT BUILDS DAMS", "2"},
    {"  2", "WASP", "STINGING INSECT", "4"},
    {"  3", "FOAL", "BABY HORSE", "9"},
    {"  4", "TONGUE", "USED FOR TASTING", "12"},
    {"  6", "COAT", "WARM OUTER GARMENT", "26"},
    {"  8", "GLUE", "STICKS THINGS TOGETHER", "33"},
    {"  9", "BE", "TO ___ OR NOT TO ___", "57"},
    {"10", "MILK", "WHITE DRINK FROM COWS", "62"},
    {"12", "TEN", "NUMBER AFTER NINE", "68"},
    {"14", "AS", "JUST ___ I THOUGHT", "84"},
};
// BOWL covers 2 to 5 and shares its B with BEAVER as number 1; its W at 4 begins WASP. FIVE,
// number 13, has no down partner.
const BuiltinEntry L1P10Across[] = {
    {"  1", "BOWL", "DISH FOR CEREAL", "2"},
    {"  3", "FOOT", "YOU STAND ON IT", "9"},
    {"  5", "WE", "YOU AND I", "14"},
    {"  7", "SO", "___ LONG, FAREWELL", "30"},
    {"  8", "GOAT", "BEARDED FARM ANIMAL", "33"},
    {"  9", "BLUE", "COLOR OF A CLEAR SKY", "57"},
    {"11", "TURTLE", "REPTILE WITH A SHELL", "65"},
    {"13", "FIVE", "NUMBER OF FINGERS ON ONE HAND", "74"},
    {"15", "BEAN", "JELLY OR KIDNEY", "91"},
    {"16", "SHARK", "SEA FISH WITH MANY SHARP TEETH", "97"},
};
// Sixteen '1' cells match numbers 1 to 16; row 3 holds none, so no answer starts in it.
const char L1P10Pattern[] =
    "**1 1 ***1  1"
    "*1 * **** ** "
    "1* *1 *1   * "
    " * * ** * ** "
    " * **1   *1* "
    "1  1  * *1   "
    "*** **1*** **"
    "1   **1    **"
    ;

// TOOTH fills 35, 48, 61, 74 and 87 in column 9, and its second O, at 61, is the first letter of
// OVAL across. SOUP's O at 16 is HOUR's second letter.
const BuiltinEntry L1P11Down[] = {
    {"  1", "SOUP", "HOT FOOD EATEN WITH A SPOON", "3"},
    {"  2", "CROW", "BLACK BIRD THAT CAWS", "5"},
    {"  3", "RACE", "CONTEST OF SPEED", "7"},
    {"  5", "SHOE", "SNEAKER OR LOAFER", "27"},
    {"  7", "TOOTH", "BRUSH IT TWICE A DAY", "35"},
    {"  9", "BAKER", "MAKES BREAD", "50"},
    {"11", "PIG", "FARM ANIMAL THAT OINKS", "65"},
    {"12", "AM", "I ___ HERE", "67"},
    {"13", "SAW", "TOOL FOR CUTTING WOOD", "70"},
    {"14", "ICE", "FROZEN WATER", "72"},
};
// CARROT covers 5 to 10 in row 0; it shares its C with CROW as number 2, and its first R, at 7,
// starts RACE.
const BuiltinEntry L1P11Across[] = {
    {"  2", "CARROT", "ORANGE ROOT VEGETABLE", "5"},
    {"  4", "HOUR", "SIXTY MINUTES", "15"},
    {"  6", "CITY", "LARGE TOWN", "33"},
    {"  8", "SHIP", "LARGE BOAT", "39"},
    {"10", "OVAL", "EGG SHAPE", "61"},
    {"11", "PEAS", "SMALL GREEN SEEDS IN A POD", "65"},
    {"13", "SKIRT", "WORN FROM THE WAIST DOWN", "70"},
    {"15", "GO", "OPPOSITE OF STOP", "91"},
    {"16", "WEEK", "SEVEN DAYS", "96"},
    {"17", "ARM", "LIMB WITH AN ELBOW", "101"},
};
// Seventeen '1' cells match numbers 1 to 17; row 5 holds four, at 65, 67, 70 and 72, numbers 11 to
// 14, and row 6 none.
const char L1P11Pattern[] =
    "***1*1 1   **"
    "**1   * *****"
    "*1* * *1 1 **"
    "1   * * * *1*"
    "* *******1   "
    "1 1 *1 1  * *"
    " * ** * * * *"
    "1 ***1   *1  "
    ;

// BLACK runs down column 3 through 3, 16, 29, 42 and 55. Its A at 29 is BALL's second letter, and
// its K at 55 is FORK's last.
const BuiltinEntry L1P12Down[] = {
    {"  1", "BLACK", "COLOR OF COAL", "3"},
    {"  2", "GIFT", "PRESENT", "26"},
    {"  4", "ROCK", "HARD STONE", "34"},
    {"  5", "BOAT", "FLOATS ON WATER", "45"},
    {"  7", "ROAD", "CARS DRIVE ON IT", "54"},
    {"  9", "BARN", "FARM BUILDING FOR ANIMALS", "62"},
    {"10", "JAM", "FRUIT SPREAD", "64"},
    {"13", "BY", "SIDE ___ SIDE", "82"},
};
// Eight entries here, numbered no higher than 14. RABBIT fills 79 to 84 in row 6, and its first B,
// at 82, begins BY down.
const BuiltinEntry L1P12Across[] = {
    {"  1", "BONE", "PART OF THE SKELETON", "3"},
    {"  3", "BALL", "ROUND TOY THAT BOUNCES", "28"},
    {"  5", "BOOT", "TALL SHOE FOR MUDDY PATHS", "45"},
    {"  6", "FORK", "HAS TINES FOR EATING", "52"},
    {"  8", "NO", "OPPOSITE OF YES", "57"},
    {"11", "KOALA", "AUSTRALIAN TREE ANIMAL", "73"},
    {"12", "RABBIT", "LONG-EARED HOPPING ANIMAL", "79"},
    {"14", "CORN", "YELLOW KERNELS ON A COB", "98"},
};
// Only fourteen '1' cells, matching numbers 1 to 14. Row 1 is blocked except one cell at offset
// 16, which BLACK passes through.
const char L1P12Pattern[] =
    "***1   ******"
    "*** *********"
    "1*1   **1****"
    " ** **1   ***"
    "1 1 *1 * *1*1"
    " * *** *1    "
    "*1  1  *** * "
    "** * **1   **"
    ;

// WINDOW fills column 6 from row 2 to row 7: 32, 45, 58, 71, 84 and 97. It shares its W with WOLF,
// and its N at 58 is SONG's third letter.
const BuiltinEntry L1P13Down[] = {
    {"  1", "FLUTE", "WOODWIND PLAYED SIDEWAYS", "2"},
    {"  2", "BELT", "STRAP WORN AROUND THE WAIST", "8"},
    {"  3", "UP", "OPPOSITE OF DOWN", "10"},
    {"  4", "HONEY", "SWEET FOOD MADE BY BEES", "12"},
    {"  5", "STOVE", "KITCHEN COOKER", "13"},
    {"  7", "BUS", "BIG VEHICLE FOR MANY RIDERS", "30"},
    {"  8", "WINDOW", "GLASS OPENING IN A WALL", "32"},
    {"10", "PAPER", "SHEET TO WRITE ON", "49"},
    {"13", "SUN", "SHINES IN THE SKY BY DAY", "68"},
};
// BRUSH covers 8 to 12 in row 0 and shares its B with BELT as number 2; its U at 10 and H at 12
// begin UP and HONEY.
const BuiltinEntry L1P13Across[] = {
    {"  1", "FOUR", "NUMBER OF SEASONS", "2"},
    {"  2", "BRUSH", "USED ON HAIR OR TEETH", "8"},
    {"  6", "THUMB", "SHORT THICK FINGER", "26"},
    {"  8", "WOLF", "WILD ANIMAL THAT HOWLS", "32"},
    {"  9", "AN", "___ APPLE A DAY", "37"},
    {"11", "SONG", "MUSIC YOU SING", "56"},
    {"12", "BABY", "NEWBORN CHILD", "61"},
    {"14", "BUTTON", "ROUND FASTENER SEWN ON A COAT", "80"},
    {"15", "APRIL", "MONTH AFTER MARCH", "99"},
};
// Fifteen '1' cells match numbers 1 to 15; row 2 holds four, at 26, 30, 32 and 37, numbers 6 to 9.
const char L1P13Pattern[] =
    "**1   **1 1 1"
    "1* ***** * * "
    "1   1*1   *1 "
    " * * * * *1* "
    " * *1   *1   "
    " **1** *** **"
    "**1     ** **"
    "*** ** *1    "
    ;

// CHEESE starts at 10 and fills column 10 down to 75, that is 10 + 5×13. Its E at 36 is the last
// letter of SKATE.
const BuiltinEntry L1P14Down[] = {
    {"  1", "BEE", "INSECT THAT MAKES HONEY", "0"},
    {"  2", "CORN", "YELLOW KERNELS ON A COB", "3"},
    {"  4", "CHEESE", "SAY ___ FOR THE CAMERA", "10"},
    {"  5", "US", "YOU AND ME", "19"},
    {"  7", "KNIFE", "USED TO CUT FOOD", "33"},
    {"  8", "TABLE", "WHERE THE FAMILY EATS DINNER", "38"},
    {"  9", "SCARF", "WARM CLOTH FOR THE NECK", "40"},
    {"10", "SHARE", "GIVE PART TO OTHERS", "44"},
    {"13", "SAW", "TOOL FOR CUTTING WOOD", "74"},
    {"14", "IN", "OPPOSITE OF OUT", "81"},
};
// PEACH covers 7 to 11, and its C at 10 starts CHEESE. SKATE fills 32 to 36, and its K at 33
// begins KNIFE down.
const BuiltinEntry L1P14Across[] = {
    {"  1", "BLACK", "COLOR OF COAL", "0"},
    {"  3", "PEACH", "FUZZY FRUIT WITH A PIT", "7"},
    {"  6", "SKATE", "GLIDE ON ICE", "32"},
    {"  9", "SUN", "SHINES IN THE SKY BY DAY", "40"},
    {"11", "CHAIR", "SEAT WITH A BACK", "56"},
    {"12", "CAP", "HAT WITH A VISOR", "65"},
    {"13", "SEAL", "SEA ANIMAL THAT BARKS AND CLAPS", "74"},
    {"15", "FENCE", "BOUNDARY AROUND A YARD", "92"},
    {"16", "OWL", "NIGHT BIRD THAT HOOTS", "99"},
};
// Row 2 has two '1' cells side by side at 32 and 33: number 6 starts only SKATE across and number
// 7 only KNIFE down. Sixteen cells match numbers 1 to 16.
const char L1P14Pattern[] =
    "1  1 **1  1 *"
    " ** **1*** **"
    " ** **11   *1"
    "*1  *1* ** * "
    "* **1    * * "
    "1  ** * *1   "
    "* *1* * * ** "
    "*1    **1  **"
    ;

// POLITE fills column 0 from row 2 to row 7, at 26, 39, 52, 65, 78 and 91. Its O at 39 begins
// OCEAN and its T at 78 begins TWO.
const BuiltinEntry L1P15Down[] = {
    {"  2", "GREEN", "COLOR OF A FROG OR A LEAF", "2"},
    {"  3", "GOLD", "SHINY YELLOW METAL", "6"},
    {"  5", "GRASS", "LAWN PLANT YOU MOW", "10"},
    {"  6", "RIVER", "FLOWING STREAM OF WATER", "12"},
    {"  7", "MONKEY", "ANIMAL THAT SWINGS IN THE TREES", "17"},
    {"  8", "POLITE", "SAYS PLEASE AND THANK YOU", "26"},
    {"  9", "ZEBRA", "STRIPED AFRICAN HORSE", "34"},
    {"13", "PIE", "BAKED DESSERT WITH A CRUST", "71"},
    {"14", "COW", "FARM ANIMAL THAT GIVES MILK", "76"},
    {"16", "OX", "STRONG ANIMAL THAT PULLS A PLOW", "80"},
};
// TIGER covers 8 to 12 in row 0. Its G at 10 and R at 12 begin GRASS and RIVER down, and FOG's G
// at 2 begins GREEN.
const BuiltinEntry L1P15Across[] = {
    {"  1", "FOG", "LOW CLOUD THAT HIDES THE VIEW", "0"},
    {"  4", "TIGER", "BIG STRIPED CAT", "8"},
    {"  7", "MOON", "LIGHTS THE SKY AT NIGHT", "17"},
    {"10", "OCEAN", "VAST BODY OF SALT WATER", "39"},
    {"11", "DRESS", "ONE-PIECE OUTFIT", "45"},
    {"12", "HELPER", "ONE WHO PITCHES IN", "68"},
    {"15", "TWO", "NUMBER OF SHOES IN A PAIR", "78"},
    {"17", "APRON", "WORN IN THE KITCHEN", "86"},
    {"18", "TEN", "NUMBER AFTER NINE", "96"},
};
// Row 0 holds six '1' cells, at 0, 2, 6, 8, 10 and 12, and row 4 none; the eighteen cells match
// numbers 1 to 18.
const char L1P15Pattern[] =
    "1 1***1*1 1 1"
    "** *1   ** * "
    "1* * * *1* * "
    "1    *1    * "
    " * * *** * * "
    " **1  1  **1*"
    "1 1* * *1    "
    " * **1  *** *"
    ;

const BuiltinEntry L1P16Down[] = {
    {"  1", "MIRROR", "YOU SEE YOURSELF IN IT", "1"},
    {"  2", "ANT", "SMALL INSECT THAT LIVES IN A COLONY", "5"},
    {"  4", "BABY", "NEWBORN CHILD", "10"},
    {"  6", "PIZZA", "ROUND PIE WITH CHEESE AND SAUCE", "29"},
    {"  8", "SOAP", "USED WITH WATER FOR WASHING", "38"},
    {"10", "NAIL", "DRIVEN IN WITH A HAMMER", "45"},
    {"11", "SPOON", "USED TO EAT SOUP", "47"},
    {"13", "OX", "STRONG ANIMAL THAT PULLS A PLOW", "65"},
    {"14", "COW", "FARM ANIMAL THAT GIVES MILK", "75"},
    {"16", "MY", "BELONGING TO ME", "82"},
};
// MONDAY covers 1 to 6 and shares its M with MIRROR; its A at 5 begins ANT. ZEBRA's B at 10 begins
// BABY.
const BuiltinEntry L1P16Across[] = {
    {"  1", "MONDAY", "FIRST WEEKDAY", "1"},
    {"  3", "ZEBRA", "STRIPED AFRICAN HORSE", "8"},
    {"  5", "HI", "FRIENDLY GREETING", "13"},
    {"  7", "BUS", "BIG VEHICLE FOR MANY RIDERS", "36"},
    {"  9", "TRAIN", "RUNS ON TRACKS", "39"},
    {"12", "HAPPY", "FULL OF JOY", "57"},
    {"13", "OR", "THIS ___ THAT", "65"},
    {"14", "CAP", "HAT WITH A VISOR", "75"},
    {"15", "CAMEL", "DESERT ANIMAL WITH HUMPS", "80"},
    {"17", "SNOW", "FLAKES THAT FALL IN WINTER", "98"},
};
// Seventeen '1' cells match numbers 1 to 17; row 0 holds four, at 1, 5, 8 and 10.
const char L1P16Pattern[] =
    "*1   1 *1 1  "
    "1 *** **** **"
    "* *1* ****1 1"
    "1    *1*1* * "
    "* * *1    ** "
    "1 * ** * *1  "
    " *1 1  * * **"
    "**** **1   **"
    ;

// ROCKET starts at 6, FLOWER's last letter, and runs 6, 19, 32, 45, 58, 71. Its C at 32 begins
// CLOUD, and its E at 58 is FATHER's fifth letter.
const BuiltinEntry L1P17Down[] = {
    {"  1", "FARM", "PLACE WITH A BARN AND FIELDS", "1"},
    {"  2", "ROCKET", "BLASTS OFF INTO SPACE", "6"},
    {"  3", "HOUSE", "HOME WITH WALLS AND A ROOF", "9"},
    {"  4", "RAIN", "DROPS FROM A GRAY SKY", "12"},
    {"  6", "SNAKE", "LEGLESS REPTILE THAT HISSES", "29"},
    {"  8", "ONE", "FIRST NUMBER", "50"},
    {"10", "JAM", "FRUIT SPREAD", "66"},
    {"11", "HUG", "WARM SQUEEZE WITH BOTH ARMS", "75"},
    {"12", "NO", "OPPOSITE OF YES", "77"},
    {"14", "AS", "JUST ___ I THOUGHT", "85"},
};
// FATHER fills 54 to 59 in row 4. HAIR's R at 12 begins RAIN down, and HEN shares its H with HUG
// as number 11.
const BuiltinEntry L1P17Across[] = {
    {"  1", "FLOWER", "BLOSSOM IN THE GARDEN", "1"},
    {"  3", "HAIR", "GROWS ON YOUR HEAD", "9"},
    {"  5", "FROST", "FROZEN DEW ON A COLD MORNING", "26"},
    {"  7", "CLOUD", "WHITE PUFF IN THE SKY", "32"},
    {"  8", "ON", "OPPOSITE OF OFF", "50"},
    {"  9", "FATHER", "DAD", "54"},
    {"11", "HEN", "MOTHER CHICKEN", "75"},
    {"13", "GAME", "SOMETHING TO PLAY", "78"},
    {"15", "SONG", "MUSIC YOU SING", "98"},
};
// Row 1 holds no '1' cell; the fifteen cells in all match numbers 1 to 15.
const char L1P17Pattern[] =
    "*1    1**1  1"
    "* **** ** ** "
    "1  1 *1    * "
    "* * ** ** *1 "
    "**1     * * *"
    "*1* ** ***1 1"
    "1   ***1** * "
    "* *****1   **"
    ;

// PARROT fills column 12 from row 2 down to row 7: 38, 51, 64, 77, 90, 103. Its second R, at 77,
// is the last letter of TEACHER.
const BuiltinEntry L1P18Down[] = {
    {"  1", "SHELL", "FOUND ON THE BEACH", "2"},
    {"  2", "TEN", "NUMBER AFTER NINE", "6"},
    {"  4", "BOOT", "TALL SHOE FOR MUDDY PATHS", "10"},
    {"  6", "WINTER", "COLDEST SEASON", "30"},
    {"  7", "DOZEN", "TWELVE OF SOMETHING", "33"},
    {"  9", "PARROT", "COLORFUL BIRD THAT CAN TALK", "38"},
    {"13", "WE", "YOU AND I", "78"},
    {"14", "IN", "OPPOSITE OF OUT", "80"},
};
// TEACHER, seven letters, fills 71 to 77, columns 6 to 12 of row 5. SHIRT's T at 6 begins TEN, and
// SHELL's E at 28 is the E of BE.
const BuiltinEntry L1P18Across[] = {
    {"  1", "SHIRT", "TOP WITH SLEEVES AND A COLLAR", "2"},
    {"  3", "ELBOW", "JOINT IN THE MIDDLE OF THE ARM", "8"},
    {"  5", "BE", "TO ___ OR NOT TO ___", "27"},
    {"  6", "WIND", "MOVING AIR", "30"},
    {"  8", "SOUP", "HOT FOOD EATEN WITH A SPOON", "35"},
    {"10", "OF", "A GLASS ___ MILK", "46"},
    {"11", "PLANE", "FLIES IN THE SKY", "53"},
    {"12", "TEACHER", "LEADS A CLASS", "71"},
    {"13", "WHITE", "COLOR OF A POLAR BEAR", "78"},
    {"15", "RED", "COLOR OF A FIRE ENGINE", "95"},
    {"16", "PILOT", "FLIES AN AIRLINER", "99"},
};
// Row 1 has no '1' cell and row 2 has five, at 27, 30, 33, 35 and 38, numbers 5 to 9; sixteen
// cells match numbers 1 to 16.
const char L1P18Pattern[] =
    "**1   1*1 1  "
    "** *** *** **"
    "*1 *1  1*1  1"
    "** * **1 * * "
    "*1    * **** "
    "**** *1      "
    "1 1  ** **** "
    " * *1  *1    "
    ;

// PIANO runs 3, 16, 29, 42, 55: its A at 29 is WAGON's second letter and its O at 55 is GOOSE's
// third. LADDER's E at 77 is the E of WE.
const BuiltinEntry L1P19Down[] = {
    {"  1", "PLUM", "PURPLE FRUIT THAT DRIES TO A PRUNE", "0"},
    {"  2", "PIANO", "INSTRUMENT WITH BLACK AND WHITE KEYS", "3"},
    {"  3", "PONY", "SMALL HORSE", "6"},
    {"  4", "SMILE", "A HAPPY FACE SHOWS ONE", "10"},
    {"  5", "LADDER", "USED TO CLIMB UP HIGH", "25"},
    {"  7", "SUGAR", "SWEETENER IN THE BOWL", "47"},
    {"  9", "OVAL", "EGG SHAPE", "54"},
    {"10", "CUP", "HOLDS A DRINK", "71"},
    {"14", "BY", "SIDE ___ SIDE", "88"},
};
// PUPPY covers 0 to 4, and its second P, at 3, begins PIANO. PLEASE covers 6 to 11, and its S at
// 10 begins SMILE.
const BuiltinEntry L1P19Across[] = {
    {"  1", "PUPPY", "YOUNG PET THAT YIPS", "0"},
    {"  3", "PLEASE", "MAGIC WORD WHEN ASKING", "6"},
    {"  6", "WAGON", "CART WITH FOUR WHEELS", "28"},
    {"  7", "SALAD", "DISH OF MIXED GREENS", "47"},
    {"  8", "GOOSE", "LARGE BIRD THAT HONKS", "53"},
    {"11", "GO", "OPPOSITE OF STOP", "73"},
    {"12", "WE", "YOU AND I", "76"},
    {"13", "CALF", "BABY COW", "79"},
    {"15", "PARTY", "CELEBRATION WITH FRIENDS", "97"},
};
// Fifteen '1' cells match numbers 1 to 15; row 4 opens with two adjacent ones at 53 and 54, GOOSE
// across and OVAL down.
const char L1P19Pattern[] =
    "1  1 *1   1 *"
    " ** ** *** *1"
    " *1    *** * "
    " ** ** *1    "
    "*11   ** * * "
    "** ***1*1 *1 "
    "*1   * * *1* "
    "** ***1    **"
    ;

// AUTUMN starts at SQUARE's A, offset 3, and runs to 68. Its U at 42 is JUNE's second letter and
// its N at 68 is CANDLE's third.
const BuiltinEntry L1P20Down[] = {
    {"  1", "SOCK", "WORN INSIDE A SHOE", "0"},
    {"  2", "AUTUMN", "SEASON OF FALLING LEAVES", "3"},
    {"  3", "CROW", "BLACK BIRD THAT CAWS", "9"},
    {"  4", "TOE", "LITTLE PIGGY THAT WENT TO MARKET", "12"},
    {"  6", "TREE", "TALL PLANT WITH A TRUNK", "20"},
    {"  7", "ME", "MYSELF", "31"},
    {"10", "DRESS", "ONE-PIECE OUTFIT", "50"},
    {"11", "BEAN", "JELLY OR KIDNEY", "58"},
    {"12", "DRUM", "INSTRUMENT YOU BEAT", "60"},
    {"13", "CAR", "DRIVES ON THE ROAD", "66"},
};
// SQUARE fills 0 to 5. STAR covers 19 to 22, and its T at 20 begins TREE down as number 6.
const BuiltinEntry L1P20Across[] = {
    {"  1", "SQUARE", "SHAPE WITH FOUR EQUAL SIDES", "0"},
    {"  3", "COAT", "WARM OUTER GARMENT", "9"},
    {"  5", "STAR", "TWINKLES IN THE NIGHT SKY", "19"},
    {"  8", "OH", "WORD OF SURPRISE", "35"},
    {"  9", "JUNE", "MONTH AFTER MAY", "41"},
    {"11", "BED", "PLACE WHERE YOU SLEEP", "58"},
    {"13", "CANDLE", "WAX LIGHT WITH A WICK", "66"},
    {"14", "ROSE", "FLOWER WITH THORNS", "73"},
    {"15", "ROOF", "TOP OF A HOUSE", "92"},
    {"16", "MOOSE", "LARGEST MEMBER OF THE DEER FAMILY", "99"},
};
// Row 6 has no '1' cell; the sixteen cells match numbers 1 to 16, the last two at 92 and 99 in row
// 7.
const char L1P20Pattern[] =
    "1  1  ***1  1"
    " ** **11  ** "
    " ** *1* *1 * "
    " *1   * * *1*"
    "*** **1 1** *"
    "*1     *1   *"
    "* **** * ** *"
    "*1   * *1    "
    ;

// Second-level offsets read the pattern at eighteen cells a row, so a down answer steps by 18.
// DONKEY starts at 31 and covers 31, 49, 67, 85, 103 and 121; its N at 67 is WINTER's third letter
// and its E at 103 is HEN's second. BOAT's T at 114 is the last letter of OATS.
const BuiltinEntry L2P1Down[] = {
    {"  1", "AN", "___ APPLE A DAY", "1"},
    {"  3", "TOE", "LITTLE PIGGY THAT WENT TO MARKET", "7"},
    {"  4", "SO", "___ LONG, FAREWELL", "14"},
    {"  5", "ON", "OPPOSITE OF OFF", "16"},
    {"  7", "TOOTH", "BRUSH IT TWICE A DAY", "20"},
    {"  8", "BROOM", "USED TO SWEEP THE FLOOR", "27"},
    {"  9", "SAW", "TOOL FOR CUTTING WOOD", "29"},
    {"10", "DONKEY", "FARM ANIMAL THAT BRAYS", "31"},
    {"13", "TEN", "NUMBER AFTER NINE", "51"},
    {"14", "WOLF", "WILD ANIMAL THAT HOWLS", "54"},
    {"15", "BOAT", "FLOATS ON WATER", "60"},
    {"18", "ROOT", "UNDERGROUND PART OF A PLANT", "76"},
};
// TOMATO fills 3 to 8 in row 0; number 2 has no down entry, but its second T, at 7, begins TOE,
// whose E at 43 in turn begins EAR across.
const BuiltinEntry L2P1Across[] = {
    {"  2", "TOMATO", "RED FRUIT USED IN KETCHUP", "3"},
    {"  4", "SHOE", "SNEAKER OR LOAFER", "14"},
    {"  6", "ANT", "SMALL INSECT THAT LIVES IN A COLONY", "18"},
    {"  8", "BUS", "BIG VEHICLE FOR MANY RIDERS", "27"},
    {"10", "DO", "___ YOUR BEST", "31"},
    {"11", "OVAL", "EGG SHAPE", "38"},
    {"12", "EAR", "USED FOR LISTENING", "43"},
    {"16", "WINTER", "COLDEST SEASON", "65"},
    {"17", "OTTER", "PLAYFUL RIVER SWIMMER", "72"},
    {"19", "ONION", "VEGETABLE THAT CAN MAKE YOU CRY", "78"},
    {"20", "HEN", "MOTHER CHICKEN", "102"},
    {"21", "OATS", "GRAIN USED IN PORRIDGE", "112"},
    {"22", "FOOT", "YOU STAND ON IT", "127"},
};
// Eight eighteen-character literals make one 144-character string. Twenty-two '1' cells match
// numbers 1 to 22; row 7 holds only one, at 127, for FOOT.
const char L2P1Pattern[] =
    "*1*1   1 *****1 1 "
    "1 1**** *1 1*1 * *"
    "**1   *1  * * *1**"
    "1* ***1** *1     *"
    "1   1*1    ** * **"
    " * * * ** **1  ***"
    " ***1   ***** ****"
    "*1   *************"
    ;

// YEAR runs 3, 21, 39, 57. Its E at 21 is KNEE's third letter and its R at 57 is SCARF's fourth,
// so this word is bound to two across answers.
const BuiltinEntry L2P2Down[] = {
    {"  1", "YEAR", "TWELVE MONTHS", "3"},
    {"  2", "COW", "FARM ANIMAL THAT GIVES MILK", "11"},
    {"  3", "RED", "COLOR OF A FIRE ENGINE", "15"},
    {"  5", "US", "YOU AND ME", "36"},
    {"  7", "TRUCK", "LARGE VEHICLE FOR CARRYING LOADS", "43"},
    {"  9", "OH", "WORD OF SURPRISE", "48"},
    {"11", "ONE", "FIRST NUMBER", "52"},
    {"13", "CRAB", "SEA CREATURE THAT WALKS SIDEWAYS", "55"},
    {"14", "FROST", "FROZEN DEW ON A COLD MORNING", "58"},
    {"15", "PIANO", "INSTRUMENT WITH BLACK AND WHITE KEYS", "63"},
    {"17", "GIFT", "PRESENT", "68"},
    {"21", "CAT", "PET THAT PURRS", "101"},
    {"24", "NO", "OPPOSITE OF YES", "121"},
};
// CELERY fills 11 to 16; its C begins COW as number 2 and its R at 15 begins RED. SCARF, from 54,
// gives its C at 55 and F at 58 to CRAB and FROST.
const BuiltinEntry L2P2Across[] = {
    {"  2", "CELERY", "CRUNCHY GREEN STALK", "11"},
    {"  4", "KNEE", "JOINT IN THE MIDDLE OF THE LEG", "19"},
    {"  6", "HAT", "WORN ON THE HEAD", "41"},
    {"  8", "TWO", "NUMBER OF SHOES IN A PAIR", "46"},
    {"10", "DOG", "PET THAT BARKS AND WAGS ITS TAIL", "51"},
    {"12", "SCARF", "WARM CLOTH FOR THE NECK", "54"},
    {"16", "HUG", "WARM SQUEEZE WITH BOTH ARMS", "66"},
    {"18", "TULIP", "SPRING FLOWER FROM BULBS", "78"},
    {"19", "ICE", "FROZEN WATER", "86"},
    {"20", "JAM", "FRUIT SPREAD", "90"},
    {"22", "SOCK", "WORN INSIDE A SHOE", "112"},
    {"23", "AUNT", "MOTHER'S SISTER", "119"},
    {"25", "ANT", "SMALL INSECT THAT LIVES IN A COLONY", "128"},
    {"26", "GOAT", "BEARDED FARM ANIMAL", "134"},
};
// Twenty-six '1' cells match numbers 1 to 26; row 2 holds seven of them, from 36 to 52.
const char L2P2Pattern[] =
    "***1*******1   1 *"
    "*1   ****** *** **"
    "1** *1 1**1 1**11 "
    "11  1** *1**1 1* *"
    "* ** *1    ***1  *"
    "1  * ** * *1** ***"
    "* **1   * *1 1 ***"
    "**1  ***1   * ****"
    ;

// MARKET fills column 10 from row 0 to row 5: 10, 28, 46, 64, 82, 100. It shares M with MY, its R
// at 46 begins ROOF, and its E at 82 is GARDEN's fifth letter.
const BuiltinEntry L2P3Down[] = {
    {"  2", "ROCK", "HARD STONE", "4"},
    {"  3", "MARKET", "PLACE TO BUY FOOD", "10"},
    {"  4", "FOG", "LOW CLOUD THAT HIDES THE VIEW", "30"},
    {"  5", "TEAM", "PLAYERS ON THE SAME SIDE", "38"},
    {"  7", "PIG", "FARM ANIMAL THAT OINKS", "42"},
    {"10", "OR", "THIS ___ THAT", "62"},
    {"12", "AS", "JUST ___ I THOUGHT", "79"},
    {"14", "AT", "___ HOME", "91"},
    {"15", "EYE", "USED FOR SEEING", "93"},
    {"16", "CAT", "PET THAT PURRS", "95"},
};
// TREE covers 3 to 6, and its R at 4 begins ROCK, whose K at 58 is DESK's last letter. GARDEN's A
// at 79 begins AS down.
const BuiltinEntry L2P3Across[] = {
    {"  1", "TREE", "TALL PLANT WITH A TRUNK", "3"},
    {"  3", "MY", "BELONGING TO ME", "10"},
    {"  6", "CAP", "HAT WITH A VISOR", "40"},
    {"  8", "ROOF", "TOP OF A HOUSE", "46"},
    {"  9", "DESK", "TABLE WHERE A PUPIL WRITES", "55"},
    {"11", "GARDEN", "PLACE WHERE VEGETABLES GROW", "78"},
    {"13", "GAME", "SOMETHING TO PLAY", "90"},
    {"17", "AM", "I ___ HERE", "113"},
    {"18", "BELT", "STRAP WORN AROUND THE WAIST", "128"},
};
// Eighteen '1' cells match numbers 1 to 18. Columns 13 to 17 are blocked in all eight rows, so
// every answer lies in columns 0 to 12.
const char L2P3Pattern[] =
    "***11  ***1 ******"
    "**** ***** *1*****"
    "**1*1 1***1   ****"
    "*1   * *1* * *****"
    "** ***11    ******"
    "11 1*1* ** *******"
    "* * *1 ***********"
    "**1   ************"
    ;

// BROWN starts at ROBIN's B, offset 3, and runs 3, 21, 39, 57, 75; its O at 39 is STORM's third
// letter and its N at 75 is PICNIC's fourth. SPIDER's R at 127 is BREAD's second letter.
const BuiltinEntry L2P4Down[] = {
    {"  2", "BROWN", "COLOR OF CHOCOLATE", "3"},
    {"  3", "GLUE", "STICKS THINGS TOGETHER", "9"},
    {"  4", "PANDA", "BLACK AND WHITE BEAR", "12"},
    {"  5", "OWL", "NIGHT BIRD THAT HOOTS", "15"},
    {"  7", "AUTUMN", "SEASON OF FALLING LEAVES", "25"},
    {"  8", "SPIDER", "CREATURE WITH EIGHT LEGS", "37"},
    {"12", "CUP", "HOLDS A DRINK", "77"},
    {"14", "DO", "___ YOUR BEST", "83"},
    {"15", "SAND", "GRAINS ON A BEACH", "86"},
    {"16", "HI", "FRIENDLY GREETING", "99"},
};
// GRAPE fills 9 to 13 and shares its G with GLUE as number 3; its P at 12 begins PANDA. STORM
// shares its S with SPIDER as number 8.
const BuiltinEntry L2P4Across[] = {
    {"  1", "ROBIN", "RED-BREASTED SONGBIRD", "1"},
    {"  3", "GRAPE", "FRUIT THAT GROWS IN BUNCHES", "9"},
    {"  5", "OF", "A GLASS ___ MILK", "15"},
    {"  6", "NAIL", "DRIVEN IN WITH A HAMMER", "24"},
    {"  8", "STORM", "BAD WEATHER WITH THUNDER", "37"},
    {"  9", "SNAIL", "SLOW CREATURE THAT CARRIES ITS HOME", "47"},
    {"10", "IT", "TAG, YOU'RE ___", "60"},
    {"11", "PICNIC", "MEAL OUTDOORS ON A BLANKET", "72"},
    {"13", "UP", "OPPOSITE OF DOWN", "79"},
    {"14", "DAISY", "WHITE FLOWER WITH A YELLOW CENTER", "83"},
    {"17", "PENCIL", "WRITING TOOL WITH AN ERASER", "113"},
    {"18", "PONY", "SMALL HORSE", "120"},
    {"19", "BREAD", "LOAF FOR SANDWICHES", "126"},
};
// Nineteen '1' cells match numbers 1 to 19; row 4 holds five, at 72, 77, 79, 83 and 86.
const char L2P4Pattern[] =
    "*1 1  ***1  1 *1 *"
    "*** **11  ** ** **"
    "*1    * * *1    **"
    "* * **1 * ** *****"
    "1    1*1 **1  1 **"
    "* *** * *1* ** ***"
    "* ***1     *1   **"
    "1    ********* ***"
    ;

// WORM runs 64, 82, 100, 118 down column 10. Its W is OWL's middle letter and its M at 118 begins
// MONDAY. CAKE's E at 55 is PEAS's second letter.
const BuiltinEntry L2P5Down[] = {
    {"  1", "CAKE", "BIRTHDAY DESSERT WITH CANDLES", "1"},
    {"  3", "OVAL", "EGG SHAPE", "11"},
    {"  4", "ME", "MYSELF", "13"},
    {"  5", "UP", "OPPOSITE OF DOWN", "26"},
    {"  6", "COAT", "WARM OUTER GARMENT", "33"},
    {"  7", "WAVE", "ROLLS ONTO THE SHORE", "41"},
    {"  8", "SHIP", "LARGE BOAT", "43"},
    {"11", "BONE", "PART OF THE SKELETON", "53"},
    {"12", "PINK", "PALE RED COLOR", "54"},
    {"13", "SWIM", "MOVE THROUGH THE WATER", "57"},
    {"15", "WORM", "CRAWLER FOUND IN GARDEN SOIL", "64"},
    {"16", "SUN", "SHINES IN THE SKY BY DAY", "84"},
    {"17", "LEAF", "GREEN PART OF A TREE", "86"},
    {"20", "EAR", "USED FOR LISTENING", "98"},
    {"23", "OX", "STRONG ANIMAL THAT PULLS A PLOW", "119"},
};
// CHERRY fills 1 to 6 and shares its C with CAKE. BROOM covers 9 to 13; its first O, at 11, begins
// OVAL and its M at 13 begins ME.
const BuiltinEntry L2P5Across[] = {
    {"  1", "CHERRY", "SMALL RED FRUIT WITH A STONE", "1"},
    {"  2", "BROOM", "USED TO SWEEP THE FLOOR", "9"},
    {"  7", "WASP", "STINGING INSECT", "41"},
    {"  9", "AM", "I ___ HERE", "47"},
    {"10", "COMB", "TOOTHED TOOL FOR HAIR", "50"},
    {"12", "PEAS", "SMALL GREEN SEEDS IN A POD", "54"},
    {"14", "OWL", "NIGHT BIRD THAT HOOTS", "63"},
    {"16", "SALT", "SEASONING THAT SITS BY THE PEPPER", "84"},
    {"18", "RICE", "SMALL WHITE GRAINS", "92"},
    {"19", "PEAR", "FRUIT SHAPED LIKE A BELL", "97"},
    {"21", "BE", "TO ___ OR NOT TO ___", "106"},
    {"22", "MONDAY", "FIRST WEEKDAY", "118"},
    {"24", "SCARF", "WARM CLOTH FOR THE NECK", "131"},
};
// Twenty-four '1' cells match numbers 1 to 24; row 5 holds two adjacent ones at 97 and 98, PEAR
// across and EAR down.
const char L2P5Pattern[] =
    "*1     **1 1 1****"
    "* ******1** * *1**"
    "* ***1 1 **1 *1  1"
    "1  1* * *11 *** * "
    " ** * * ** *1 1 * "
    " *1   *11  * * *1 "
    " ** **** *11    **"
    "*****1    * ** ***"
    ;

const BuiltinEntry L2P6Down[] = {
    {"  1", "MIRROR", "YOU SEE YOURSELF IN IT", "9"},
    {"  2", "BEE", "INSECT THAT MAKES HONEY", "13"},
    {"  3", "DOLL", "TOY THAT LOOKS LIKE A PERSON", "15"},
    {"  4", "TOWEL", "USED TO DRY OFF", "17"},
    {"  5", "SNOW", "FLAKES THAT FALL IN WINTER", "23"},
    {"  7", "CAR", "DRIVES ON THE ROAD", "29"},
    {"  8", "BARN", "FARM BUILDING FOR ANIMALS", "37"},
    {"  9", "WE", "YOU AND I", "39"},
    {"11", "IN", "OPPOSITE OF OUT", "61"},
    {"12", "BEAN", "JELLY OR KIDNEY", "68"},
    {"14", "IF", "___ AT FIRST YOU DON'T SUCCEED", "78"},
    {"16", "EGG", "LAID BY A HEN", "94"},
    {"17", "PIG", "FARM ANIMAL THAT OINKS", "102"},
    {"18", "EYE", "USED FOR SEEING", "106"},
    {"19", "NO", "OPPOSITE OF YES", "108"},
    {"20", "OH", "WORD OF SURPRISE", "118"},
};
// BED covers 13 to 15 and shares B with BEE; its D at 15 begins DOLL. CIRCLE fills 26 to 31, and
// its second C, at 29, begins CAR.
const BuiltinEntry L2P6Across[] = {
    {"  2", "BED", "PLACE WHERE YOU SLEEP", "13"},
    {"  6", "CIRCLE", "ROUND SHAPE", "26"},
    {"  9", "WIND", "MOVING AIR", "39"},
    {"10", "LAKE", "INLAND BODY OF WATER", "54"},
    {"12", "BLUE", "COLOR OF A CLEAR SKY", "68"},
    {"13", "WINDOW", "GLASS OPENING IN A WALL", "77"},
    {"15", "NOSE", "USED FOR SMELLING", "91"},
    {"17", "PLATE", "DISH FOR DINNER", "102"},
    {"21", "ORANGE", "FRUIT AND COLOR", "126"},
    {"22", "HUG", "WARM SQUEEZE WITH BOTH ARMS", "136"},
    {"23", "RED", "COLOR OF A FIRE ENGINE", "141"},
};
// Row 0 holds four '1' cells, at 9, 13, 15 and 17; the twenty-three cells in all match numbers 1
// to 23.
const char L2P6Pattern[] =
    "*********1***1 1*1"
    "*****1**1  1  * * "
    "*1*1   ** * * * * "
    "1   * *1* * **1   "
    "* ***11    *** ** "
    "*1  1* ** **1   1*"
    "1*** *****1* * * *"
    "1     ****1  **1  "
    ;

const BuiltinEntry L2P7Down[] = {
    {"  2", "ARM", "LIMB WITH AN ELBOW", "2"},
    {"  3", "PIE", "BAKED DESSERT WITH A CRUST", "4"},
    {"  4", "GOLD", "SHINY YELLOW METAL", "9"},
    {"  5", "HIPPO", "LARGE AFRICAN RIVER ANIMAL", "11"},
    {"  7", "GO", "OPPOSITE OF STOP", "33"},
    {"  8", "STAR", "TWINKLES IN THE NIGHT SKY", "36"},
    {"  9", "ME", "MYSELF", "39"},
    {"10", "RAIN", "DROPS FROM A GRAY SKY", "41"},
    {"11", "BELL", "IT RINGS", "49"},
    {"12", "SEAL", "SEA ANIMAL THAT BARKS AND CLAPS", "61"},
    {"14", "BABY", "NEWBORN CHILD", "82"},
    {"15", "BOOT", "TALL SHOE FOR MUDDY PATHS", "87"},
    {"17", "KEY", "OPENS A LOCK", "92"},
    {"20", "AS", "JUST ___ I THOUGHT", "116"},
    {"21", "AM", "I ___ HERE", "120"},
    {"22", "ON", "OPPOSITE OF OFF", "125"},
};
// SUMMER fills 36 to 41 and shares its S with STAR; its second M, at 39, begins ME and its R at 41
// begins RAIN. HARP's A and P begin ARM and PIE.
const BuiltinEntry L2P7Across[] = {
    {"  1", "HARP", "INSTRUMENT WITH MANY STRINGS", "1"},
    {"  6", "VIOLIN", "PLAYED WITH A BOW", "25"},
    {"  8", "SUMMER", "WARMEST SEASON", "36"},
    {"11", "BOOK", "HAS PAGES AND A COVER", "49"},
    {"13", "FIVE", "NUMBER OF FINGERS ON ONE HAND", "76"},
    {"14", "BOWL", "DISH FOR CEREAL", "82"},
    {"16", "RAKE", "GARDEN TOOL FOR LEAVES", "90"},
    {"18", "LION", "KING OF THE JUNGLE", "103"},
    {"19", "LAMB", "YOUNG SHEEP", "115"},
    {"23", "SYRUP", "SWEET TOPPING FOR WAFFLES", "127"},
    {"24", "MITTEN", "GLOVE WITH NO SEPARATE FINGERS", "138"},
};
// Twenty-four '1' cells match numbers 1 to 24; row 6 holds four, at 115, 116, 120 and 125.
const char L2P7Pattern[] =
    "*11 1****1*1******"
    "** * **1     **1**"
    "1  1 1*** * *1   *"
    " ** * *1* * * ****"
    " ***1   **1   *1**"
    "1 1 * * ** **1   *"
    "** ****11  *1** *1"
    "*1    ** * *1     "
    ;

// HONEST fills column 4 from row 1 to row 6: 22, 40, 58, 76, 94, 112. Its O is OVEN's first
// letter, its E at 76 is FLOWER's fifth, and its T at 112 begins TO.
const BuiltinEntry L2P8Down[] = {
    {"  1", "DOG", "PET THAT BARKS AND WAGS ITS TAIL", "0"},
    {"  2", "CRAYON", "WAX COLORING STICK", "2"},
    {"  3", "SEED", "A PLANT GROWS FROM IT", "6"},
    {"  4", "GLOVE", "MITTEN'S COUSIN WITH FIVE SLOTS", "9"},
    {"  5", "HAND", "HAS FIVE FINGERS", "13"},
    {"  6", "HELPER", "ONE WHO PITCHES IN", "15"},
    {"  7", "HONEST", "ALWAYS TELLS THE TRUTH", "22"},
    {"  8", "SOUP", "HOT FOOD EATEN WITH A SPOON", "29"},
    {"  9", "BEE", "INSECT THAT MAKES HONEY", "35"},
    {"12", "FROG", "GREEN JUMPING POND ANIMAL", "72"},
    {"14", "HOUR", "SIXTY MINUTES", "80"},
    {"16", "OR", "THIS ___ THAT", "104"},
    {"17", "KEY", "OPENS A LOCK", "106"},
    {"19", "OX", "STRONG ANIMAL THAT PULLS A PLOW", "113"},
};
// DUCK covers 0 to 3, and its C at 2 begins CRAYON, whose O at 74 is FLOWER's third letter. SKATE
// shares its S with SOUP as number 8.
const BuiltinEntry L2P8Across[] = {
    {"  1", "DUCK", "BIRD THAT QUACKS", "0"},
    {"  3", "SONG", "MUSIC YOU SING", "6"},
    {"  6", "HI", "FRIENDLY GREETING", "15"},
    {"  8", "SKATE", "GLIDE ON ICE", "29"},
    {"10", "OVEN", "WHERE A CAKE IS BAKED", "40"},
    {"11", "PIE", "BAKED DESSERT WITH A CRUST", "69"},
    {"12", "FLOWER", "BLOSSOM IN THE GARDEN", "72"},
    {"13", "SHEEP", "WOOLLY FARM ANIMAL", "79"},
    {"15", "FORK", "HAS TINES FOR EATING", "103"},
    {"18", "TO", "FROM HERE ___ THERE", "112"},
    {"20", "PUPPY", "YOUNG PET THAT YIPS", "115"},
    {"21", "GO", "OPPOSITE OF STOP", "126"},
    {"22", "EYE", "USED FOR SEEING", "141"},
};
// Twenty-two '1' cells match numbers 1 to 22; row 3 holds only one of them and row 7 two.
const char L2P8Pattern[] =
    "1 1 **1  1***1*1 *"
    " * *1* ** *1    *1"
    " * *1   * * * * * "
    "** * * ** * * *1  "
    "1     *11   *** **"
    " * * *** ****11 1*"
    " ***11*1    ** * *"
    "1 *** ** ******1  "
    ;

const BuiltinEntry L2P9Down[] = {
    {"  1", "OWL", "NIGHT BIRD THAT HOOTS", "0"},
    {"  2", "ARM", "LIMB WITH AN ELBOW", "2"},
    {"  3", "CANDLE", "WAX LIGHT WITH A WICK", "5"},
    {"  4", "NOON", "TWELVE O'CLOCK IN THE DAY", "8"},
    {"  5", "CAVE", "HOLLOW IN A HILLSIDE", "35"},
    {"  7", "AT", "___ HOME", "37"},
    {"  8", "BRIDGE", "CROSSES OVER A RIVER", "39"},
    {"10", "DOOR", "YOU KNOCK ON IT", "46"},
    {"12", "PURPLE", "COLOR OF A GRAPE", "50"},
    {"14", "HAIR", "GROWS ON YOUR HEAD", "72"},
    {"16", "WEEK", "SEVEN DAYS", "79"},
    {"17", "SWAN", "GRACEFUL WHITE WATER BIRD", "84"},
    {"24", "MY", "BELONGING TO ME", "124"},
};
// Fifteen across entries here, against thirteen down. OVAL covers 0 to 3 and shares O with OWL;
// its A at 2 begins ARM.
const BuiltinEntry L2P9Across[] = {
    {"  1", "OVAL", "EGG SHAPE", "0"},
    {"  3", "CORN", "YELLOW KERNELS ON A COB", "5"},
    {"  6", "LAMB", "YOUNG SHEEP", "36"},
    {"  9", "ROAD", "CARS DRIVE ON IT", "43"},
    {"11", "CUP", "HOLDS A DRINK", "48"},
    {"13", "OF", "A GLASS ___ MILK", "64"},
    {"15", "PILLOW", "SOFT REST FOR YOUR HEAD", "74"},
    {"18", "RACE", "CONTEST OF SPEED", "86"},
    {"19", "AN", "___ APPLE A DAY", "90"},
    {"20", "CROW", "BLACK BIRD THAT CAWS", "99"},
    {"21", "GO", "OPPOSITE OF STOP", "111"},
    {"22", "HEN", "MOTHER CHICKEN", "114"},
    {"23", "LAMP", "GIVES LIGHT ON A DESK", "122"},
    {"25", "ROSE", "FLOWER WITH THORNS", "126"},
    {"26", "FENCE", "BOUNDARY AROUND A YARD", "136"},
};
// Twenty-six '1' cells match numbers 1 to 26; row 2 holds seven, from 36 to 50, and row 4 five, at
// 72, 74, 79, 84 and 86.
const char L2P9Pattern[] =
    "1 1 *1  1*********"
    " * ** ** ********1"
    "11 1* *1  1*1 1** "
    "* * * ** *1 ** ** "
    "1*1    1** *1*1   "
    "1 * * * *1   * ***"
    " **1 *1  *** *1 1 "
    "1   *** **1    * *"
    ;

// SPOON runs 14, 32, 50, 68, 86; its P at 32 is HAPPY's second P and its O at 68 is GOOSE's second
// letter. TURTLE's R at 79 is LIZARD's fifth letter.
const BuiltinEntry L2P10Down[] = {
    {"  1", "CAP", "HAT WITH A VISOR", "12"},
    {"  2", "SPOON", "USED TO EAT SOUP", "14"},
    {"  3", "JUNE", "MONTH AFTER MAY", "17"},
    {"  4", "FOAL", "BABY HORSE", "21"},
    {"  5", "TO", "FROM HERE ___ THERE", "26"},
    {"  8", "PIZZA", "ROUND PIE WITH CHEESE AND SAUCE", "41"},
    {"  9", "TURTLE", "REPTILE WITH A SHELL", "43"},
    {"10", "DRUM", "INSTRUMENT YOU BEAT", "46"},
    {"11", "TOOTH", "BRUSH IT TWICE A DAY", "54"},
    {"13", "SNAKE", "LEGLESS REPTILE THAT HISSES", "70"},
    {"15", "PLUM", "PURPLE FRUIT THAT DRIES TO A PRUNE", "84"},
    {"19", "SO", "___ LONG, FAREWELL", "112"},
};
// Numbering here starts at 6, as numbers 1 to 5 are down only. HAPPY fills 29 to 33, and its A at
// 30 is CAP's middle letter.
const BuiltinEntry L2P10Across[] = {
    {"  6", "HAPPY", "FULL OF JOY", "29"},
    {"  7", "SOAP", "USED WITH WATER FOR WASHING", "38"},
    {"  9", "TOAD", "BUMPY COUSIN OF THE FROG", "43"},
    {"12", "GOOSE", "LARGE BIRD THAT HONKS", "67"},
    {"14", "LIZARD", "SMALL REPTILE THAT SUNS ITSELF", "75"},
    {"16", "ONE", "FIRST NUMBER", "90"},
    {"17", "MULE", "OFFSPRING OF A HORSE AND A DONKEY", "100"},
    {"18", "SAW", "TOOL FOR CUTTING WOOD", "105"},
    {"19", "SAILOR", "WORKS ON A SHIP", "112"},
    {"20", "HIPPO", "LARGE AFRICAN RIVER ANIMAL", "126"},
    {"21", "MOUSE", "SMALL ANIMAL THAT SQUEAKS", "138"},
};
// Twenty-one '1' cells match numbers 1 to 21; row 0 holds three, at 12, 14 and 17, and every other
// cell of that row is blocked.
const char L2P10Pattern[] =
    "************1*1**1"
    "***1****1**1    * "
    "**1  1*1  1* * ** "
    "1** * * ** **1  1 "
    " **1     * *1* * *"
    "1  ** * **1   *1  "
    " ***1     ** *** *"
    "1    ** ****1    *"
    ;

// FARMER fills column 8 from 8 to 98. Its A at 26 is BEAR's third letter, its M at 62 begins MILK,
// and its E at 80 is COOKIE's last.
const BuiltinEntry L2P11Down[] = {
    {"  2", "CAR", "DRIVES ON THE ROAD", "3"},
    {"  3", "FARMER", "GROWS CROPS AND RAISES ANIMALS", "8"},
    {"  5", "CHEESE", "SAY ___ FOR THE CAMERA", "16"},
    {"  6", "BASKET", "WOVEN CARRIER FOR A PICNIC", "24"},
    {"  7", "FRIEND", "SOMEONE YOU LIKE TO PLAY WITH", "37"},
    {"  8", "MOON", "LIGHTS THE SKY AT NIGHT", "40"},
    {"  9", "FLOUR", "POWDER USED IN BAKING", "46"},
    {"11", "PLANE", "FLIES IN THE SKY", "50"},
    {"17", "ICE", "FROZEN WATER", "102"},
    {"18", "WE", "YOU AND I", "111"},
    {"20", "TO", "FROM HERE ___ THERE", "123"},
};
// DUCK covers 1 to 4, and its C at 3 begins CAR. FARM shares its F with FRIEND as number 7, and
// FRIEND's D at 127 begins DRESS.
const BuiltinEntry L2P11Across[] = {
    {"  1", "DUCK", "BIRD THAT QUACKS", "1"},
    {"  4", "PEACH", "FUZZY FRUIT WITH A PIT", "13"},
    {"  6", "BEAR", "LARGE ANIMAL THAT HIBERNATES", "24"},
    {"  7", "FARM", "PLACE WITH A BARN AND FIELDS", "37"},
    {"10", "ZIPPER", "FASTENER WITH TEETH", "48"},
    {"12", "OR", "THIS ___ THAT", "54"},
    {"13", "MILK", "WHITE DRINK FROM COWS", "62"},
    {"14", "COOKIE", "SWEET TREAT WITH CHOCOLATE CHIPS", "75"},
    {"15", "DAISY", "WHITE FLOWER WITH A YELLOW CENTER", "85"},
    {"16", "BED", "PLACE WHERE YOU SLEEP", "90"},
    {"19", "ROCKET", "BLASTS OFF INTO SPACE", "118"},
    {"21", "DRESS", "ONE-PIECE OUTFIT", "127"},
    {"22", "OWL", "NIGHT BIRD THAT HOOTS", "141"},
};
// Twenty-two '1' cells match numbers 1 to 22; row 0 holds five, at 1, 3, 8, 13 and 16.
const char L2P11Pattern[] =
    "*1 1 ***1****1  1 "
    "*** **1   ****** *"
    "*1  1* * *1*1 1   "
    "1 ** * *1   ** * *"
    "* *1     * **1    "
    "1  * * * * *1* * *"
    "* *1** ***1    1**"
    "*1    ****** **1  "
    ;

// HEART runs 25, 43, 61, 79, 97; its R at 79 is FOUR's last letter and its T at 97 begins TABLE.
// ELBOW's B at 90 begins BY and its W at 126 begins WAFFLE.
const BuiltinEntry L2P12Down[] = {
    {"  2", "HORSE", "ANIMAL RIDDEN BY A COWBOY", "2"},
    {"  3", "DEER", "ANIMAL WITH ANTLERS", "9"},
    {"  4", "BLACK", "COLOR OF COAL", "14"},
    {"  6", "HEART", "PUMPS BLOOD", "25"},
    {"  8", "NOODLE", "LONG THIN PASTA", "41"},
    {"10", "FATHER", "DAD", "52"},
    {"11", "ELBOW", "JOINT IN THE MIDDLE OF THE ARM", "54"},
    {"13", "HEAD", "TOP OF THE BODY", "83"},
    {"17", "BUS", "BIG VEHICLE FOR MANY RIDERS", "99"},
    {"18", "IF", "___ AT FIRST YOU DON'T SUCCEED", "110"},
    {"19", "IT", "TAG, YOU'RE ___", "122"},
};
// SHARK covers 1 to 5, and its H at 2 begins HORSE, whose R at 38 is GREEN's second letter. THREE
// starts at 24, next to HEART at 25.
const BuiltinEntry L2P12Across[] = {
    {"  1", "SHARK", "SEA FISH WITH MANY SHARP TEETH", "1"},
    {"  4", "BONE", "PART OF THE SKELETON", "14"},
    {"  5", "THREE", "NUMBER OF SIDES OF A TRIANGLE", "24"},
    {"  7", "GREEN", "COLOR OF A FROG OR A LEAF", "37"},
    {"  9", "CALF", "BABY COW", "49"},
    {"12", "FOUR", "NUMBER OF SEASONS", "76"},
    {"13", "HI", "FRIENDLY GREETING", "83"},
    {"14", "KITE", "TOY THAT FLIES ON A STRING", "86"},
    {"15", "BY", "SIDE ___ SIDE", "90"},
    {"16", "TABLE", "WHERE THE FAMILY EATS DINNER", "97"},
    {"20", "WAFFLE", "BREAKFAST CAKE WITH LITTLE SQUARES", "126"},
    {"21", "US", "YOU AND ME", "134"},
    {"22", "DOCTOR", "HELPS THE SICK GET WELL", "137"},
};
// Twenty-two '1' cells match numbers 1 to 22; row 1 has two adjacent ones at 24 and 25, THREE
// across and HEART down.
const char L2P12Pattern[] =
    "*11   ***1****1   "
    "** ***11   *** ***"
    "*1   1* * ***1  1*"
    "1* ** * * **** * *"
    " * *1   ***1 *1   "
    "1 *** *1 1  **** *"
    " *1** *** * **1* *"
    "1     **1 *1     *"
    ;

// FAMILY runs 6, 24, 42, 60, 78, 96; its A at 24 is PAPER's second letter and its L at 78 is
// APRIL's last. PILOT's L at 36 begins LEMON.
const BuiltinEntry L2P13Down[] = {
    {"  1", "PILOT", "FLIES AN AIRLINER", "0"},
    {"  2", "TWO", "NUMBER OF SHOES IN A PAIR", "3"},
    {"  3", "FAMILY", "PARENTS AND CHILDREN TOGETHER", "6"},
    {"  4", "PEPPER", "SEASONING THAT MAKES YOU SNEEZE", "8"},
    {"  5", "TRAIN", "RUNS ON TRACKS", "11"},
    {"  6", "DOZEN", "TWELVE OF SOMETHING", "15"},
    {"  7", "RABBIT", "LONG-EARED HOPPING ANIMAL", "17"},
    {"10", "NURSE", "HELPS THE DOCTOR CARE FOR PATIENTS", "40"},
    {"11", "KETTLE", "POT FOR BOILING WATER", "49"},
    {"15", "FOX", "SLY ANIMAL WITH A BUSHY TAIL", "91"},
    {"18", "ICE", "FROZEN WATER", "106"},
    {"20", "SO", "___ LONG, FAREWELL", "111"},
    {"21", "BE", "TO ___ OR NOT TO ___", "119"},
};
// THUNDER, seven letters, fills 11 to 17 and ends at the right edge; it shares T with TRAIN, and
// its D at 15 and R at 17 begin DOZEN and RABBIT.
const BuiltinEntry L2P13Across[] = {
    {"  1", "PARTY", "CELEBRATION WITH FRIENDS", "0"},
    {"  5", "THUNDER", "SOUND AFTER LIGHTNING", "11"},
    {"  8", "PAPER", "SHEET TO WRITE ON", "23"},
    {"  9", "LEMON", "SOUR YELLOW FRUIT", "36"},
    {"12", "POLITE", "SAYS PLEASE AND THANK YOU", "62"},
    {"13", "APRIL", "MONTH AFTER MARCH", "74"},
    {"14", "TEN", "NUMBER AFTER NINE", "85"},
    {"16", "RED", "COLOR OF A FIRE ENGINE", "98"},
    {"17", "AT", "___ HOME", "102"},
    {"18", "IT", "TAG, YOU'RE ___", "106"},
    {"19", "HOUSE", "HOME WITH WALLS AND A ROOF", "108"},
    {"22", "SEVEN", "NUMBER OF DAYS IN A WEEK", "136"},
};
// Row 0 holds seven '1' cells, numbers 1 to 7; the twenty-two cells in all match numbers 1 to 22.
const char L2P13Pattern[] =
    "1  1 *1*1**1   1 1"
    " ** *1    * *** * "
    "1   1* * ** *1* * "
    " *** * *1     * * "
    " *1    * ** *1  * "
    "*1** * *1  *1 **1 "
    "1  1 ******1* ** *"
    "* * ******1    * *"
    ;

const BuiltinEntry L2P14Down[] = {
    {"  2", "EGG", "LAID BY A HEN", "1"},
    {"  3", "JAM", "FRUIT SPREAD", "3"},
    {"  4", "BUCKET", "PAIL FOR WATER", "7"},
    {"  5", "THUMB", "SHORT THICK FINGER", "10"},
    {"  6", "LIBRARY", "PLACE TO BORROW BOOKS", "15"},
    {"  8", "SQUARE", "SHAPE WITH FOUR EQUAL SIDES", "23"},
    {"  9", "SHELL", "FOUND ON THE BEACH", "31"},
    {"10", "TONGUE", "USED FOR TASTING", "35"},
    {"12", "BERRY", "SMALL JUICY FRUIT", "56"},
    {"14", "TEN", "NUMBER AFTER NINE", "72"},
    {"17", "AUNT", "MOTHER'S SISTER", "83"},
    {"18", "HAT", "WORN ON THE HEAD", "99"},
};
// ME covers 0 and 1, and its E begins EGG, whose first G, at 19, begins GRASS. BUTTON fills 7 to
// 12, shares B with BUCKET, and its T at 10 begins THUMB.
const BuiltinEntry L2P14Across[] = {
    {"  1", "ME", "MYSELF", "0"},
    {"  4", "BUTTON", "ROUND FASTENER SEWN ON A COAT", "7"},
    {"  7", "GRASS", "LAWN PLANT YOU MOW", "19"},
    {"  9", "SHIRT", "TOP WITH SLEEVES AND A COLLAR", "31"},
    {"11", "CLOUD", "WHITE PUFF IN THE SKY", "43"},
    {"13", "EAR", "USED FOR LISTENING", "67"},
    {"14", "TOE", "LITTLE PIGGY THAT WENT TO MARKET", "72"},
    {"15", "CAMEL", "DESERT ANIMAL WITH HUMPS", "76"},
    {"16", "BALL", "ROUND TOY THAT BOUNCES", "82"},
    {"19", "RIVER", "FLOWING STREAM OF WATER", "110"},
    {"20", "BARN", "FARM BUILDING FOR ANIMALS", "116"},
    {"21", "BY", "SIDE ___ SIDE", "127"},
    {"22", "TOAD", "BUMPY COUSIN OF THE FROG", "137"},
};
// Twenty-two '1' cells match numbers 1 to 22; the first two sit side by side at 0 and 1.
const char L2P14Pattern[] =
    "11*1***1  1  **1**"
    "*1   1* ** **1   1"
    "* * * *1    * * * "
    "**1** * ** **1  * "
    "1  *1    *11  * * "
    " * ** * *1* * * * "
    " *1    *1   *** * "
    "*1 ****** *1   ***"
    ;

// MOOSE starts at SWIM's M, offset 6, and runs 6, 24, 42, 60, 78; its O at 42 is POTATO's second
// letter and its E at 78 is WHEAT's third.
const BuiltinEntry L2P15Down[] = {
    {"  1", "CAKE", "BIRTHDAY DESSERT WITH CANDLES", "1"},
    {"  2", "SNOW", "FLAKES THAT FALL IN WINTER", "3"},
    {"  3", "MOOSE", "LARGEST MEMBER OF THE DEER FAMILY", "6"},
    {"  4", "IN", "OPPOSITE OF OUT", "12"},
    {"  5", "SHARE", "GIVE PART TO OTHERS", "14"},
    {"  6", "GOAT", "BEARDED FARM ANIMAL", "17"},
    {"  8", "CASTLE", "HOME OF A KING", "26"},
    {"  9", "MOTH", "NIGHT INSECT DRAWN TO LIGHT", "28"},
    {"12", "WHITE", "COLOR OF A POLAR BEAR", "54"},
    {"14", "GLOVE", "MITTEN'S COUSIN WITH FIVE SLOTS", "66"},
    {"16", "HAND", "HAS FIVE FINGERS", "77"},
    {"17", "BE", "TO ___ OR NOT TO ___", "88"},
    {"18", "KEY", "OPENS A LOCK", "92"},
    {"20", "BEE", "INSECT THAT MAKES HONEY", "105"},
    {"21", "DOG", "PET THAT BARKS AND WAGS ITS TAIL", "107"},
};
// SWIM covers 3 to 6 and shares its S with SNOW. SONG fills 14 to 17 and shares S with SHARE, and
// its G at 17 begins GOAT.
const BuiltinEntry L2P15Across[] = {
    {"  2", "SWIM", "MOVE THROUGH THE WATER", "3"},
    {"  5", "SONG", "MUSIC YOU SING", "14"},
    {"  7", "RAIN", "DROPS FROM A GRAY SKY", "18"},
    {"  9", "MONTH", "ABOUT FOUR WEEKS", "28"},
    {"10", "POTATO", "VEGETABLE MADE INTO FRENCH FRIES", "41"},
    {"11", "AN", "___ APPLE A DAY", "50"},
    {"12", "WE", "YOU AND I", "54"},
    {"13", "TIGER", "BIG STRIPED CAT", "64"},
    {"15", "WHEAT", "GRAIN GROUND INTO FLOUR", "76"},
    {"19", "FOG", "LOW CLOUD THAT HIDES THE VIEW", "101"},
    {"20", "BED", "PLACE WHERE YOU SLEEP", "105"},
    {"22", "TOE", "LITTLE PIGGY THAT WENT TO MARKET", "108"},
    {"23", "KNIFE", "USED TO CUT FOOD", "112"},
    {"24", "FENCE", "BOUNDARY AROUND A YARD", "137"},
};
// Twenty-four '1' cells match numbers 1 to 24; row 5 holds four, at 92, 101, 105 and 107.
const char L2P15Pattern[] =
    "*1*1  1*****1*1  1"
    "1   ** *1*1    ** "
    "* * *1     ***1 * "
    "1 * ** * *1 1  ** "
    " ***11   * * * *1*"
    " *1** ** **1  *1 1"
    "1  *1    *** ** * "
    " * ** *****1    * "
    ;

// Twenty-two down entries, most of two or three letters. TO starts at 7 and ends at 25, the O of
// MONTH. IN, OX and SO start at 110, 113 and 115, all letters of SCISSORS.
const BuiltinEntry L2P16Down[] = {
    {"  1", "TO", "FROM HERE ___ THERE", "7"},
    {"  2", "IT", "TAG, YOU'RE ___", "9"},
    {"  3", "HUG", "WARM SQUEEZE WITH BOTH ARMS", "12"},
    {"  4", "OF", "A GLASS ___ MILK", "19"},
    {"  5", "HI", "FRIENDLY GREETING", "21"},
    {"  6", "MY", "BELONGING TO ME", "24"},
    {"  7", "HEAD", "TOP OF THE BODY", "28"},
    {"  8", "BED", "PLACE WHERE YOU SLEEP", "32"},
    {"10", "RED", "COLOR OF A FIRE ENGINE", "38"},
    {"11", "AN", "___ APPLE A DAY", "41"},
    {"13", "DOG", "PET THAT BARKS AND WAGS ITS TAIL", "62"},
    {"14", "CAR", "DRIVES ON THE ROAD", "78"},
    {"15", "SUN", "SHINES IN THE SKY BY DAY", "87"},
    {"16", "AS", "JUST ___ I THOUGHT", "90"},
    {"17", "US", "YOU AND ME", "93"},
    {"18", "EAR", "USED FOR LISTENING", "101"},
    {"19", "OR", "THIS ___ THAT", "103"},
    {"21", "IN", "OPPOSITE OF OUT", "110"},
    {"22", "OX", "STRONG ANIMAL THAT PULLS A PLOW", "113"},
    {"23", "SO", "___ LONG, FAREWELL", "115"},
    {"24", "AT", "___ HOME", "117"},
    {"26", "ON", "OPPOSITE OF OFF", "122"},
};
const BuiltinEntry L2P16Across[] = {
    {"  6", "MONTH", "ABOUT FOUR WEEKS", "24"},
    {"  9", "FRIDAY", "DAY BEFORE SATURDAY", "37"},
    {"12", "EAGLE", "LARGE BIRD OF PREY", "46"},
    {"14", "CLOUD", "WHITE PUFF IN THE SKY", "78"},
    {"20", "SCISSORS", "TOOL FOR CUTTING PAPER", "108"},
    {"25", "APRON", "WORN IN THE KITCHEN", "119"},
    {"27", "OTTER", "PLAYFUL RIVER SWIMMER", "133"},
};
// Twenty-seven '1' cells match numbers 1 to 27; row 6 holds seven, from 108 to 122.
const char L2P16Pattern[] =
    "*******1*1**1*****"
    "*1*1**1   1* *1***"
    "*11  1 ***1    ***"
    "** ** **1* *** ***"
    "** ***1    ****1**"
    "1**1** * **1*1* **"
    "1 1  1 1*1*1  1 **"
    "** ** *1    ** ***"
    ;

// YELLOW runs down column 3 from 3 to 93; its first L, at 39, is DOLL's last and its O at 75 is
// SCHOOL's fourth. THANKS's S at 103 is ISLAND's second letter.
const BuiltinEntry L2P17Down[] = {
    {"  2", "YELLOW", "COLOR OF A LEMON", "3"},
    {"  3", "PUZZLE", "GAME OF FITTING PIECES", "5"},
    {"  4", "ICE", "FROZEN WATER", "7"},
    {"  6", "IN", "OPPOSITE OF OUT", "11"},
    {"  7", "THANKS", "WORD OF GRATITUDE", "13"},
    {"  8", "OVEN", "WHERE A CAKE IS BAKED", "17"},
    {"10", "DESERT", "DRY SANDY LAND", "36"},
    {"11", "OF", "A GLASS ___ MILK", "46"},
    {"13", "PLEASE", "MAGIC WORD WHEN ASKING", "51"},
    {"14", "MELON", "LARGE JUICY FRUIT WITH A RIND", "62"},
    {"18", "DO", "___ YOUR BEST", "110"},
};
const BuiltinEntry L2P17Across[] = {
    {"  1", "CITY", "LARGE TOWN", "0"},
    {"  5", "SISTER", "GIRL IN THE FAMILY", "10"},
    {"  9", "UNCLE", "FATHER'S BROTHER", "23"},
    {"10", "DOLL", "TOY THAT LOOKS LIKE A PERSON", "36"},
    {"12", "APPLE", "FRUIT THAT KEEPS THE DOCTOR AWAY", "49"},
    {"14", "MUFFIN", "SMALL CAKE FOR BREAKFAST", "62"},
    {"15", "SCHOOL", "PLACE OF LEARNING", "72"},
    {"16", "EAGLE", "LARGE BIRD OF PREY", "95"},
    {"17", "ISLAND", "GROUND WITH THE SEA ALL AROUND IT", "102"},
    {"19", "TWO", "NUMBER OF SHOES IN A PAIR", "126"},
    {"20", "APRON", "WORN IN THE KITCHEN", "130"},
    {"21", "BUTTER", "CHURNED SPREAD FOR TOAST", "137"},
};
// Row 0 holds eight '1' cells, numbers 1 to 8; the twenty-one cells in all match numbers 1 to 21.
const char L2P17Pattern[] =
    "1  1*1*1**11 1  *1"
    "*** *1    * * *** "
    "1   * * **1**1 1  "
    " ** * **1     * * "
    "1     ** **** * **"
    " ** *1    **1     "
    " *1***** ****** **"
    "1  *1    **1     *"
    ;

// ELEPHANT, eight letters, fills column 2 through all eight rows, from 2 to 128. Its E at 38, A at
// 92 and T at 128 sit in SEED, WASP and STAR. RAINBOW's N at 68 is CANOE's third letter.
const BuiltinEntry L2P18Down[] = {
    {"  2", "ELEPHANT", "ANIMAL WITH A TRUNK", "2"},
    {"  3", "NO", "OPPOSITE OF YES", "4"},
    {"  4", "SALAD", "DISH OF MIXED GREENS", "6"},
    {"  5", "BAKER", "MAKES BREAD", "9"},
    {"  6", "RAINBOW", "COLORED ARC AFTER A SHOWER", "14"},
    {"  7", "FOREST", "LAND COVERED WITH TREES", "16"},
    {"  9", "SUN", "SHINES IN THE SKY BY DAY", "36"},
    {"11", "PAPER", "SHEET TO WRITE ON", "58"},
    {"12", "CHAIR", "SEAT WITH A BACK", "66"},
    {"13", "BLUE", "COLOR OF A CLEAR SKY", "80"},
    {"14", "US", "YOU AND ME", "82"},
    {"17", "SAW", "TOOL FOR CUTTING WOOD", "107"},
};
// TENNIS covers 1 to 6, and its E, N and S at 2, 4 and 6 begin ELEPHANT, NO and SALAD. WAGON's A
// at 32 is RAINBOW's second letter.
const BuiltinEntry L2P18Across[] = {
    {"  1", "TENNIS", "GAME WITH RACKETS AND A NET", "1"},
    {"  5", "BELT", "STRAP WORN AROUND THE WAIST", "9"},
    {"  8", "WAGON", "CART WITH FOUR WHEELS", "31"},
    {"  9", "SEED", "A PLANT GROWS FROM IT", "36"},
    {"10", "BLANKET", "WARM BED COVER", "41"},
    {"12", "CANOE", "NARROW BOAT MOVED BY PADDLES", "66"},
    {"13", "BRUSH", "USED ON HAIR OR TEETH", "80"},
    {"15", "WASP", "STINGING INSECT", "91"},
    {"16", "OATS", "GRAIN USED IN PORRIDGE", "104"},
    {"18", "EGG", "LAID BY A HEN", "112"},
    {"19", "STAR", "TWINKLES IN THE NIGHT SKY", "127"},
    {"20", "BEAVER", "ANIMAL THAT BUILDS DAMS", "133"},
    {"21", "COW", "FARM ANIMAL THAT GIVES MILK", "141"},
};
// Twenty-one '1' cells match numbers 1 to 21; row 0 holds seven of them.
const char L2P18Pattern[] =
    "*11 1 1**1   *1*1*"
    "** * * ** ***1    "
    "1   *1      ** * *"
    " * *1* ** **1    *"
    " * * * *1 1  * * *"
    "*1   *** * * *1  1"
    "** *1  * *** * ** "
    "*1   **1     **1  "
    ;

// MONKEY runs 14, 32, 50, 68, 86, 104; its O at 32 is MOUTH's second letter and its E at 86 is
// HAMMER's fifth. ROCK's C at 36 begins COMB.
const BuiltinEntry L2P19Down[] = {
    {"  1", "ROCK", "HARD STONE", "0"},
    {"  2", "PEAS", "SMALL GREEN SEEDS IN A POD", "5"},
    {"  3", "JUNE", "MONTH AFTER MAY", "9"},
    {"  4", "ZEBRA", "STRIPED AFRICAN HORSE", "11"},
    {"  5", "MONKEY", "ANIMAL THAT SWINGS IN THE TREES", "14"},
    {"  6", "WHALE", "LARGEST ANIMAL IN THE SEA", "17"},
    {"  8", "FRIDAY", "DAY BEFORE SATURDAY", "25"},
    {"11", "BEACH", "SANDY SHORE", "39"},
    {"14", "CAVE", "HOLLOW IN A HILLSIDE", "73"},
    {"15", "HOUR", "SIXTY MINUTES", "82"},
    {"16", "MILK", "WHITE DRINK FROM COWS", "84"},
    {"17", "ON", "OPPOSITE OF OFF", "95"},
    {"20", "OH", "WORD OF SURPRISE", "112"},
};
// ROOF covers 0 to 3 and shares R with ROCK. MOUTH fills 31 to 35, and its H at 35 is WHALE's
// second letter.
const BuiltinEntry L2P19Across[] = {
    {"  1", "ROOF", "TOP OF A HOUSE", "0"},
    {"  7", "ME", "MYSELF", "22"},
    {"  8", "FLUTE", "WOODWIND PLAYED SIDEWAYS", "25"},
    {"  9", "MOUTH", "USED FOR EATING AND TALKING", "31"},
    {"10", "COMB", "TOOTHED TOOL FOR HAIR", "36"},
    {"12", "BY", "SIDE ___ SIDE", "47"},
    {"13", "SMILE", "A HAPPY FACE SHOWS ONE", "59"},
    {"14", "CRAB", "SEA CREATURE THAT WALKS SIDEWAYS", "73"},
    {"15", "HAMMER", "TOOL TO DRIVE NAILS", "82"},
    {"18", "AS", "JUST ___ I THOUGHT", "97"},
    {"19", "HONEY", "SWEET FOOD MADE BY BEES", "111"},
    {"21", "HEN", "MOTHER CHICKEN", "126"},
    {"22", "RAKE", "GARDEN TOOL FOR LEAVES", "136"},
};
// Twenty-two '1' cells match numbers 1 to 22; row 0 holds six, at 0, 5, 9, 11, 14 and 17.
const char L2P19Pattern[] =
    "1   *1***1*1**1**1"
    " ***1 *1    *1    "
    "1  1* * * *1 * ** "
    " ** *1    * ** ** "
    "*1   ** **1 1   * "
    "* * *1*1 * * * ***"
    "* *11   ** * *****"
    "1  * *****1   ****"
    ;

const BuiltinEntry L2P20Down[] = {
    {"  1", "CLOCK", "TELLS THE TIME", "2"},
    {"  2", "SPRING", "SEASON AFTER WINTER", "5"},
    {"  3", "FINGER", "ONE OF FIVE ON A HAND", "14"},
    {"  4", "BOOT", "TALL SHOE FOR MUDDY PATHS", "17"},
    {"  5", "GLUE", "STICKS THINGS TOGETHER", "18"},
    {"  7", "OCEAN", "VAST BODY OF SALT WATER", "28"},
    {"  8", "POCKET", "PLACE FOR COINS IN CLOTHING", "30"},
    {"10", "PARROT", "COLORFUL BIRD THAT CAN TALK", "43"},
    {"13", "FROG", "GREEN JUMPING POND ANIMAL", "70"},
    {"18", "OF", "A GLASS ___ MILK", "121"},
};
// COUSIN covers 2 to 7, shares C with CLOCK, and its S at 5 begins SPRING. DOLPHIN fills 27 to 33,
// and its O at 28 and P at 30 begin OCEAN and POCKET.
const BuiltinEntry L2P20Across[] = {
    {"  1", "COUSIN", "CHILD OF AN AUNT OR UNCLE", "2"},
    {"  6", "DOLPHIN", "SMART SEA MAMMAL", "27"},
    {"  9", "LION", "KING OF THE JUNGLE", "36"},
    {"11", "GIRAFFE", "ANIMAL WITH A VERY LONG NECK", "58"},
    {"12", "GIFT", "PRESENT", "68"},
    {"14", "SUGAR", "SWEETENER IN THE BOWL", "93"},
    {"15", "KNEE", "JOINT IN THE MIDDLE OF THE LEG", "99"},
    {"16", "ROOT", "UNDERGROUND PART OF A PLANT", "104"},
    {"17", "TO", "FROM HERE ___ THERE", "120"},
    {"19", "MINUTE", "SIXTY SECONDS", "129"},
    {"20", "FOX", "SLY ANIMAL WITH A BUSHY TAIL", "139"},
};
// Twenty '1' cells match numbers 1 to 20; row 4 has none.
const char L2P20Pattern[] =
    "**1  1  ******1**1"
    "1* ** ***11 1   * "
    "1   * *1** * * ** "
    " * *1      * *1 1 "
    " * ** * ** * * * *"
    "***1    *1   *1   "
    "******* ****11** *"
    "***1     ****1  **"
    ;

} // namespace

// Indexed first by level, with the L1 grids at 0 and the L2 grids at 1, then by puzzle, P1 at 0
// through P20 at 19. Each element holds the pattern, the down entries and their count, then the
// across entries and their count; std::size takes each count from its array at compile time, so
// L1P1 gives 8 down and 9 across. No width is stored: level 1 patterns are 104 characters and
// level 2 patterns 144. The named arrays sit in an unnamed namespace, so this table is their only
// route out of the file.
const BuiltinPuzzle BuiltinPuzzles[2][20] = {
    {
        {L1P1Pattern, L1P1Down, int(std::size(L1P1Down)), L1P1Across, int(std::size(L1P1Across))},
        {L1P2Pattern, L1P2Down, int(std::size(L1P2Down)), L1P2Across, int(std::size(L1P2Across))},
        {L1P3Pattern, L1P3Down, int(std::size(L1P3Down)), L1P3Across, int(std::size(L1P3Across))},
        {L1P4Pattern, L1P4Down, int(std::size(L1P4Down)), L1P4Across, int(std::size(L1P4Across))},
        {L1P5Pattern, L1P5Down, int(std::size(L1P5Down)), L1P5Across, int(std::size(L1P5Across))},
        {L1P6Pattern, L1P6Down, int(std::size(L1P6Down)), L1P6Across, int(std::size(L1P6Across))},
        {L1P7Pattern, L1P7Down, int(std::size(L1P7Down)), L1P7Across, int(std::size(L1P7Across))},
        {L1P8Pattern, L1P8Down, int(std::size(L1P8Down)), L1P8Across, int(std::size(L1P8Across))},
        {L1P9Pattern, L1P9Down, int(std::size(L1P9Down)), L1P9Across, int(std::size(L1P9Across))},
        {L1P10Pattern, L1P10Down, int(std::size(L1P10Down)), L1P10Across, int(std::size(L1P10Across))},
        {L1P11Pattern, L1P11Down, int(std::size(L1P11Down)), L1P11Across, int(std::size(L1P11Across))},
        {L1P12Pattern, L1P12Down, int(std::size(L1P12Down)), L1P12Across, int(std::size(L1P12Across))},
        {L1P13Pattern, L1P13Down, int(std::size(L1P13Down)), L1P13Across, int(std::size(L1P13Across))},
        {L1P14Pattern, L1P14Down, int(std::size(L1P14Down)), L1P14Across, int(std::size(L1P14Across))},
        {L1P15Pattern, L1P15Down, int(std::size(L1P15Down)), L1P15Across, int(std::size(L1P15Across))},
        {L1P16Pattern, L1P16Down, int(std::size(L1P16Down)), L1P16Across, int(std::size(L1P16Across))},
        {L1P17Pattern, L1P17Down, int(std::size(L1P17Down)), L1P17Across, int(std::size(L1P17Across))},
        {L1P18Pattern, L1P18Down, int(std::size(L1P18Down)), L1P18Across, int(std::size(L1P18Across))},
        {L1P19Pattern, L1P19Down, int(std::size(L1P19Down)), L1P19Across, int(std::size(L1P19Across))},
        {L1P20Pattern, L1P20Down, int(std::size(L1P20Down)), L1P20Across, int(std::size(L1P20Across))},
    },
    {
        {L2P1Pattern, L2P1Down, int(std::size(L2P1Down)), L2P1Across, int(std::size(L2P1Across))},
        {L2P2Pattern, L2P2Down, int(std::size(L2P2Down)), L2P2Across, int(std::size(L2P2Across))},
        {L2P3Pattern, L2P3Down, int(std::size(L2P3Down)), L2P3Across, int(std::size(L2P3Across))},
        {L2P4Pattern, L2P4Down, int(std::size(L2P4Down)), L2P4Across, int(std::size(L2P4Across))},
        {L2P5Pattern, L2P5Down, int(std::size(L2P5Down)), L2P5Across, int(std::size(L2P5Across))},
        {L2P6Pattern, L2P6Down, int(std::size(L2P6Down)), L2P6Across, int(std::size(L2P6Across))},
        {L2P7Pattern, L2P7Down, int(std::size(L2P7Down)), L2P7Across, int(std::size(L2P7Across))},
        {L2P8Pattern, L2P8Down, int(std::size(L2P8Down)), L2P8Across, int(std::size(L2P8Across))},
        {L2P9Pattern, L2P9Down, int(std::size(L2P9Down)), L2P9Across, int(std::size(L2P9Across))},
        {L2P10Pattern, L2P10Down, int(std::size(L2P10Down)), L2P10Across, int(std::size(L2P10Across))},
        {L2P11Pattern, L2P11Down, int(std::size(L2P11Down)), L2P11Across, int(std::size(L2P11Across))},
        {L2P12Pattern, L2P12Down, int(std::size(L2P12Down)), L2P12Across, int(std::size(L2P12Across))},
        {L2P13Pattern, L2P13Down, int(std::size(L2P13Down)), L2P13Across, int(std::size(L2P13Across))},
        {L2P14Pattern, L2P14Down, int(std::size(L2P14Down)), L2P14Across, int(std::size(L2P14Across))},
        {L2P15Pattern, L2P15Down, int(std::size(L2P15Down)), L2P15Across, int(std::size(L2P15Across))},
        {L2P16Pattern, L2P16Down, int(std::size(L2P16Down)), L2P16Across, int(std::size(L2P16Across))},
        {L2P17Pattern, L2P17Down, int(std::size(L2P17Down)), L2P17Across, int(std::size(L2P17Across))},
        {L2P18Pattern, L2P18Down, int(std::size(L2P18Down)), L2P18Across, int(std::size(L2P18Across))},
        {L2P19Pattern, L2P19Down, int(std::size(L2P19Down)), L2P19Across, int(std::size(L2P19Across))},
        {L2P20Pattern, L2P20Down, int(std::size(L2P20Down)), L2P20Across, int(std::size(L2P20Across))},
    },
};

} // namespace crossword
