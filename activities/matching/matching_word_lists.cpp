// The words of the built-in lists. Every word is upper case, A to Z, two to eight letters. The
// first ten words of each list are the ones a first-level game deals, so the best-known come
// first. The New Testament list names Mary twice, once for the mother of Jesus and once for the
// sister of Martha and Lazarus; a second-level game with it shows two pairs alike, and any two
// of the four boxes make a pair.
#include "activities/matching/matching_word_lists.h"

namespace matching {

namespace {

const char *const Lists[WordListCount] = {
    // 1. People of the Book of Mormon.
    "*NEPHI*LEHI*SARIAH*ALMA*MORONI*MORMON*AMMON*HELAMAN*JACOB*ENOS*"
    "LAMAN*LEMUEL*MOSIAH*BENJAMIN*AMULEK*ABINADI*SAMUEL*TEANCUM*",
    // 2. People of the Old Testament.
    "*ADAM*EVE*NOAH*ABRAHAM*SARAH*ISAAC*JACOB*JOSEPH*MOSES*DAVID*"
    "AARON*MIRIAM*JOSHUA*RUTH*SAMUEL*ESTHER*DANIEL*JONAH*",
    // 3. People of the New Testament.
    "*MARY*JOSEPH*SIMEON*ANNA*PETER*ANDREW*JAMES*JOHN*MATTHEW*THOMAS*"
    "MARTHA*MARY*LAZARUS*PAUL*BARNABAS*TIMOTHY*LYDIA*STEPHEN*",
    // 4. Animals named in the Bible.
    "*LION*LAMB*DOVE*CAMEL*RAVEN*EAGLE*SERPENT*BEAR*GOAT*SPARROW*"
    "HORSE*FROG*LOCUST*WOLF*FOX*OX*SHEEP*OWL*",
    // 5. Places of the scriptures.
    "*EDEN*EGYPT*SINAI*JERICHO*JORDAN*GALILEE*NAZARETH*BETHANY*NINEVEH*BABEL*"
    "CANAAN*BETHEL*HEBRON*SAMARIA*EMMAUS*CORINTH*ROME*ZION*",
    // 6. Places of church history.
    "*PALMYRA*HARMONY*FAYETTE*KIRTLAND*NAUVOO*CARTHAGE*LIBERTY*CUMORAH*OHIO*UTAH*"
    "MISSOURI*ILLINOIS*IOWA*NEBRASKA*WYOMING*OGDEN*PROVO*MANTI*",
    // 7. Things in a home.
    "*TABLE*CHAIR*BED*LAMP*CLOCK*DOOR*WINDOW*PILLOW*SPOON*BROOM*"
    "SOFA*BLANKET*OVEN*FORK*PLATE*CUP*MIRROR*RUG*",
    // 8. Fruits.
    "*APPLE*PEAR*PEACH*PLUM*GRAPE*CHERRY*LEMON*ORANGE*BANANA*MELON*"
    "MANGO*KIWI*FIG*DATE*OLIVE*APRICOT*COCONUT*LIME*",
    // 9. Words of the gospel.
    "*FAITH*HOPE*CHARITY*LOVE*PRAYER*PEACE*JOY*MERCY*TRUTH*KINDNESS*"
    "PATIENCE*HUMILITY*VIRTUE*GRACE*SERVICE*COURAGE*LIGHT*WISDOM*",
};

} // namespace

QString wordList(int n)
{
    if (n < 1 || n > WordListCount)
        return QString();
    return QString::fromLatin1(Lists[n - 1]);
}

} // namespace matching
