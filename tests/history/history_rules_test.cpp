// Drawing questions without repeats, the pictures of events, places and topics with their fitting
// into the frames, and the map's answer messages and percentage.
#include "activities/history/history_pictures.h"
#include "activities/history/map_drawing.h"
#include "activities/history/map_questions.h"
#include "activities/history/question_order.h"

#include <QSet>
#include <QtTest>

using namespace history;

// Checks, without opening any window, the rules the history activities compute: the no-repeat
// order drawn from a supplied generator, the event, place and topic picture tables, the scaling
// that fits a picture into its frame, the map's answer texts and percentage, and the map's line
// segments by kind. Each rule is a free function called with plain numbers, and most cases are
// data-driven rows fetched by the slot of the same name. No state is shared between slots, so they
// may run in any order.
class HistoryRulesTest : public QObject {
    Q_OBJECT

private slots:
    void orderHasNoRepeats_data();
    void orderHasNoRepeats();
    void stuckGeneratorStillFinishes();
    void eventPictures_data();
    void eventPictures();
    void eventPictureTableCounts();
    void cutFactor_data();
    void cutFactor();
    void eventFitting_data();
    void eventFitting();
    void mapFitting_data();
    void mapFitting();
    void mapPictures_data();
    void mapPictures();
    void mapAnswerTexts_data();
    void mapAnswerTexts();
    void mapPercent_data();
    void mapPercent();
    void mapSegmentsByKind_data();
    void mapSegmentsByKind();
    void mapKeepsItsNamedSegmentsAndRoutes();
};

// Registers the enum with Qt's meta-type system; without it the SegmentKind column in
// mapSegmentsByKind_data would not compile.
Q_DECLARE_METATYPE(history::SegmentKind)

void HistoryRulesTest::orderHasNoRepeats_data()
{
    QTest::addColumn<int>("count");
    // Each draw is a float in [0, 1) that picks record floor(draw × count) + 1, e.g. 0.5 of 3
    // records gives 1.5 and so record 2.
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("one record") << 1 << QList<float>{0.5f} << QList<int>{1};
    // Draws landing on records already placed are drawn again.
    QTest::newRow("redraws") << 3 << QList<float>{0.5f, 0.5f, 0.0f, 0.9f, 0.0f} << QList<int>{2, 1, 3};
    // A value so near 1 that the single-precision product rounds up stands for the last record.
    QTest::newRow("near one") << 4 << QList<float>{0.99999994f, 0.0f, 0.3f, 0.6f} << QList<int>{4, 1, 2, 3};
}

void HistoryRulesTest::orderHasNoRepeats()
{
    QFETCH(int, count);
    QFETCH(QList<float>, draws);
    QFETCH(QList<int>, order);
    int i = 0;
    // The lambda holds i by reference, so each call takes the next scripted draw, and once the
    // script runs out it returns 0.0f.
    const QList<int> got = buildQuestionOrder(count, [&] { return draws.value(i++, 0.0f); });
    QCOMPARE(got, order);
}

void HistoryRulesTest::stuckGeneratorStillFinishes()
{
    // A generator that always gives the same value would draw the same record for ever.
    const QList<int> got = buildQuestionOrder(75, [] { return 0.25f; });
    QCOMPARE(got.size(), 75);
    QCOMPARE(QSet<int>(got.begin(), got.end()).size(), 75);
    QCOMPARE(got.first(), 19);
    // Zero records give an empty order.
    QVERIFY(buildQuestionOrder(0, [] { return 0.5f; }).isEmpty());

    // A fixed seed keeps this run repeatable; the three checks together prove the order is a
    // permutation of 1 to 110.
    QRandomGenerator gen(7);
    const QList<int> shuffled = buildQuestionOrder(110, [&] { return float(gen.generateDouble()); });
    QCOMPARE(QSet<int>(shuffled.begin(), shuffled.end()).size(), 110);
    QCOMPARE(*std::min_element(shuffled.begin(), shuffled.end()), 1);
    QCOMPARE(*std::max_element(shuffled.begin(), shuffled.end()), 110);
}

void HistoryRulesTest::eventPictures_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("caption");
    QTest::newRow("4") << 4 << "fv1" << "The First Vision";
    QTest::newRow("8") << 8 << "HC1" << "The Hill Cumorah near Palmyra, New York";
    // Records 0 and 106 lie outside the table, and record 17 is inside it with no picture; each
    // gives no value.
    QTest::newRow("17 none") << 17 << "" << "";
    QTest::newRow("47") << 47 << "Pal1" << "The Land of Palestine (Old Jerusalem)";
    // The caption is compared exactly, so its trailing blank must be kept.
    QTest::newRow("103 trailing blank") << 103 << "Slc2"
                                        << "Part of celebration: United States Flag hung on side of the Salt Lake Temple ";
    QTest::newRow("105") << 105 << "ls1" << "Lorenzo Snow";
    QTest::newRow("106 none") << 106 << "" << "";
    QTest::newRow("0 none") << 0 << "" << "";
}

void HistoryRulesTest::eventPictures()
{
    QFETCH(int, record);
    QFETCH(QString, stem);
    QFETCH(QString, caption);
    const auto p = eventPicture(record);
    // A row with an empty stem means no picture is expected.
    QCOMPARE(p.has_value(), !stem.isEmpty());
    if (p) {
        QCOMPARE(p->stem, stem);
        QCOMPARE(p->caption, caption);
    }
}

void HistoryRulesTest::eventPictureTableCounts()
{
    // Sixteen of the 105 records have no picture, which leaves the 89 counted below.
    const QSet<int> without = {17, 18, 27, 29, 37, 41, 44, 45, 71, 75, 81, 84, 87, 92, 95, 102};
    QSet<QString> stems;
    int with = 0;
    for (int n = 1; n <= 105; ++n) {
        const auto p = eventPicture(n);
        QCOMPARE(p.has_value(), !without.contains(n));
        if (p) {
            ++with;
            stems.insert(p->stem);
            // Stems are three or four letters and digits, bare names in the program folder.
            QVERIFY(p->stem.size() >= 3 && p->stem.size() <= 4);
        }
    }
    QCOMPARE(with, 89);
    // The 89 pictures use only 47 distinct stems, so many records share one stem, e.g. records 6
    // to 8 all show HC1.
    QCOMPARE(stems.size(), 47);
}

void HistoryRulesTest::cutFactor_data()
{
    QTest::addColumn<float>("q");
    QTest::addColumn<double>("cut");
    // The expected factor is the quotient cut, not rounded, to three decimals: 0.6888889 gives
    // 0.688, not 0.689.
    QTest::newRow("0.8625") << 2070.0f / 2400.0f << 0.862;
    QTest::newRow("0.48125") << 2310.0f / 4800.0f << 0.481;
    QTest::newRow("0.77") << 2310.0f / 3000.0f << 0.77;
    QTest::newRow("1.035") << 2070.0f / 2000.0f << 1.035;
    QTest::newRow("0.6888889") << 1860.0f / 2700.0f << 0.688;
    QTest::newRow("20.7") << 2070.0f / 100.0f << 20.7;
    QTest::newRow("138") << 2070.0f / 15.0f << 138.0;
}

void HistoryRulesTest::cutFactor()
{
    QFETCH(float, q);
    QFETCH(double, cut);
    QCOMPARE(history::cutFactor(q), cut);
}

void HistoryRulesTest::eventFitting_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("fitted");
    // The event frame is 2310 twips wide and 2070 tall at 105, 259; 3000 × 2400 takes 2310 / 3000
    // = 0.77, a height of 1848, and is centred down by (2070 − 1848) / 2 = 111 to a top of 370.
    QTest::newRow("3000x2400") << QSize(3000, 2400) << QRect(105, 370, 2310, 1848);
    // A tall picture is fitted by height: 2070 / 3000 = 0.69 gives a width of 1035, and its left
    // is 105 + (2310 − 1035) / 2 = 742 after the half twip is dropped.
    QTest::newRow("1500x3000") << QSize(1500, 3000) << QRect(742, 259, 1035, 2070);
    QTest::newRow("2400 square") << QSize(2400, 2400) << QRect(226, 259, 2068, 2070);
    QTest::newRow("2400x2300 loses width") << QSize(2400, 2300) << QRect(176, 259, 2168, 2070);
    // 2310 / 4800 cuts to 0.481, so 3600 becomes 1731.6, truncated to 1731.
    QTest::newRow("4800x3600") << QSize(4800, 3600) << QRect(105, 428, 2310, 1731);
    QTest::newRow("1200x900") << QSize(1200, 900) << QRect(105, 428, 2310, 1732);
    QTest::newRow("empty") << QSize(0, 900) << QRect();
}

void HistoryRulesTest::eventFitting()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, fitted);
    QCOMPARE(fitEventPicture(picture.width(), picture.height()), fitted);
}

void HistoryRulesTest::mapFitting_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("fitted");
    // The map frame is 1860 twips square at 67, 141; 1860 / 2700 cuts to 0.688, so 1800 becomes
    // 1238 and the top is 141 + 311 = 452.
    QTest::newRow("2700x1800") << QSize(2700, 1800) << QRect(67, 452, 1860, 1238);
    QTest::newRow("1000x800") << QSize(1000, 800) << QRect(67, 327, 1860, 1488);
    QTest::newRow("square") << QSize(3000, 3000) << QRect(67, 141, 1860, 1860);
    // An upright picture is fitted by height: 1860 / 3000 = 0.62 gives 930 wide, centred at 67 +
    // 465 = 532.
    QTest::newRow("upright") << QSize(1500, 3000) << QRect(532, 141, 930, 1860);
}

void HistoryRulesTest::mapFitting()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, fitted);
    QCOMPARE(fitMapPicture(picture.width(), picture.height()), fitted);
}

void HistoryRulesTest::mapPictures_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Nauvoo place") << 3 << 7 << "nav1" << "Nauvoo (1846)";
    // Records 25 and 27 both give nv2 under different requests, so here the record, not the
    // request, decides the picture.
    QTest::newRow("record 25 shows Nauvoo itself") << 9 << 25 << "nv2" << "Nauvoo, Illinois";
    QTest::newRow("record 27") << 3 << 27 << "nv2" << "Nauvoo, Illinois";
    QTest::newRow("record 16 the grove") << 1 << 16 << "sgr1" << "The Sacred Grove";
    QTest::newRow("letter B place") << 10 << 40 << "sg1" << "The St. George Temple";
    QTest::newRow("topic standard works") << 555 << 14 << "st1" << "The Standard Works";
    QTest::newRow("topic Nauvoo temple") << 555 << 26 << "nv3" << "Work Began 1840";
    QTest::newRow("topic none") << 555 << 7 << "" << "";
    // Request 13 lies outside the place requests and gives no picture.
    QTest::newRow("request outside") << 13 << 7 << "" << "";
}

void HistoryRulesTest::mapPictures()
{
    QFETCH(int, request);
    QFETCH(int, record);
    QFETCH(QString, stem);
    QFETCH(QString, caption);
    // 555 is the test's own marker for a topic row; every other request goes through the place
    // index.
    const auto p = request == 555 ? mapTopicPicture(record) : mapPlacePicture(mapPlaceIndex(request, record));
    QCOMPARE(p.has_value(), !stem.isEmpty());
    if (p) {
        QCOMPARE(p->stem, stem);
        QCOMPARE(p->caption, caption);
    }
}

void HistoryRulesTest::mapAnswerTexts_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    // Places 0 to 8 are named by the number k + 1, and from 9 on by letter, 9 being A and 10 being
    // B.
    QTest::newRow("0") << 0 << "Correct Answer is Number: 1" << "Sharon, Windsor, VT";
    QTest::newRow("8") << 8 << "Correct Answer is Number: 9" << "Pioneer Trail";
    QTest::newRow("9") << 9 << "Correct Answer is Letter: A" << "Salt Lake City, UT";
    QTest::newRow("10") << 10 << "Correct Answer is Letter: B" << "St. George, UT";
}

void HistoryRulesTest::mapAnswerTexts()
{
    QFETCH(int, k);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QCOMPARE(rightPlaceText(k), text);
    QCOMPARE(placeLabel(k), label);
}

void HistoryRulesTest::mapPercent_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("percent");
    // The percentage is cut down, never rounded: 2 / 3 gives 66.
    QTest::newRow("two of three cut") << 2 << 3 << 66;
    QTest::newRow("one of three") << 1 << 3 << 33;
    QTest::newRow("29 of 100 exact") << 29 << 100 << 29;
    QTest::newRow("57 of 100 exact") << 57 << 100 << 57;
    QTest::newRow("all") << 4 << 4 << 100;
    QTest::newRow("none") << 0 << 5 << 0;
    // Nothing answered gives 0.
    QTest::newRow("nothing answered") << 0 << 0 << 0;
}

void HistoryRulesTest::mapPercent()
{
    QFETCH(int, correct);
    QFETCH(int, answered);
    QFETCH(int, percent);
    QCOMPARE(wholePercent(correct, answered), percent);
    // The count text is the number with one leading blank.
    QCOMPARE(countText(correct), QLatin1Char(' ') + QString::number(correct));
}

void HistoryRulesTest::mapSegmentsByKind_data()
{
    QTest::addColumn<SegmentKind>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QRect>("extent"); // left, top, right, bottom as the corners' twips
    // The lambda takes x1, x2, y1, y2 in that order and builds a rectangle from two corners, whose
    // edges count as inside for contains.
    auto box = [](int x1, int x2, int y1, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    QTest::newRow("outline") << SegmentKind::Outline << 102 << box(90, 9120, 47, 3246);
    QTest::newRow("eastern borders") << SegmentKind::EasternBorder << 70 << box(1755, 8475, 544, 2827);
    QTest::newRow("other borders") << SegmentKind::OtherBorder << 35 << box(150, 5265, 140, 3246);
    QTest::newRow("details") << SegmentKind::Detail << 8 << box(1650, 8040, 994, 3231);
    QTest::newRow("trail") << SegmentKind::Trail << 6 << box(2145, 3990, 1662, 1833);
    QTest::newRow("battalion route") << SegmentKind::BattalionRoute << 5 << box(2775, 4185, 1802, 3200);
}

void HistoryRulesTest::mapSegmentsByKind()
{
    QFETCH(SegmentKind, kind);
    QFETCH(int, count);
    QFETCH(QRect, extent);
    int n = 0;
    for (const MapSegment &seg : mapSegments()) {
        if (seg.kind != kind)
            continue;
        ++n;
        QVERIFY2(extent.contains(seg.line.p1()) && extent.contains(seg.line.p2()),
                 qPrintable(QStringLiteral("%1,%2 %3,%4").arg(seg.line.x1()).arg(seg.line.y1()).arg(seg.line.x2()).arg(seg.line.y2())));
        // A segment whose two ends are equal would draw nothing and fails here.
        QVERIFY(seg.line.p1() != seg.line.p2());
    }
    QCOMPARE(n, count);
    // The six kinds' counts add up to 226, so every segment belongs to one of them.
    QCOMPARE(mapSegments().size(), 226);
}

void HistoryRulesTest::mapKeepsItsNamedSegmentsAndRoutes()
{
    const QList<MapSegment> &all = mapSegments();
    auto has = [&](SegmentKind kind, const QLine &line) {
        return std::any_of(all.begin(), all.end(), [&](const MapSegment &s) { return s.kind == kind && s.line == line; });
    };
    QVERIFY(has(SegmentKind::Outline, QLine(495, 171, 4230, 171)));
    QVERIFY(has(SegmentKind::EasternBorder, QLine(1755, 1584, 2175, 1584)));
    QVERIFY(has(SegmentKind::OtherBorder, QLine(1755, 1584, 150, 1584)));
    QVERIFY(has(SegmentKind::Trail, QLine(3465, 1833, 3165, 1693)));
    QVERIFY(has(SegmentKind::BattalionRoute, QLine(3270, 2703, 4170, 2066)));

    // The trail runs from button 7 (the Council Bluffs area) to button A (Salt Lake City), and the
    // battalion's route passes button 8; a button is 260 x 295 twips at its left, top.
    auto near = [](const QPoint &p, int left, int top) {
        // The button centre is its left plus half of 260 and its top plus half of 295 rounded up;
        // an end within 400 twips, summing the x and y distances, counts as at the button.
        return (p - QPoint(left + 130, top + 148)).manhattanLength() <= 400;
    };
    QList<QPoint> trail, route;
    for (const MapSegment &s : all) {
        if (s.kind == SegmentKind::Trail)
            trail << s.line.p1() << s.line.p2();
        if (s.kind == SegmentKind::BattalionRoute)
            route << s.line.p1() << s.line.p2();
    }
    // The list order of the segments matters: the trail starts at the first segment's start and
    // ends at the last segment's end.
    QVERIFY(near(trail.first(), 4005, 1491));
    QVERIFY(near(trail.last(), 1890, 1677));
    // The route only needs some end near button 8, not its first or last point.
    QVERIFY(std::any_of(route.begin(), route.end(), [&](const QPoint &p) { return near(p, 3060, 2671); }));
}

QTEST_GUILESS_MAIN(HistoryRulesTest)
#include "history_rules_test.moc"
