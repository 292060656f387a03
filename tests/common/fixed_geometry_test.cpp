#include "common/fixed_geometry.h"

#include "support/fixtures.h"

namespace {

using FixedGeometryTest = test::PlugInTest;
using testing::FieldsAre;

constexpr QSFixed k1 = kQSFixedOne;

TEST_F(FixedGeometryTest, InsetsAndIntersectsRectangles)
{
    QSFixedRect rect;
    QFFixedRectSet(&rect, 0, 10, 20, 30);
    QFFixedRectInset(&rect, 1, 2);
    EXPECT_THAT(rect, FieldsAre(1, 28, 19, 12));
    const QSFixedRect delta{-1, 2, 1, -2};
    QFFixedRectDelta(&rect, &delta);
    EXPECT_THAT(rect, FieldsAre(0, 30, 20, 10));

    QSFixedRect common;
    const QSFixedRect touching{20, 25, 40, 0};
    EXPECT_TRUE(QFFixedRectIntersect(&common, &rect, &touching));
    EXPECT_THAT(common, FieldsAre(20, 25, 20, 10));
    const QSFixedRect apart{21, 25, 40, 0};
    EXPECT_FALSE(QFFixedRectIntersect(&common, &rect, &apart));
    EXPECT_THAT(common, FieldsAre(21, 25, 20, 10));
    EXPECT_FALSE(QFFixedRectIntersect(nullptr, &rect, &rect));
}

TEST_F(FixedGeometryTest, RotatesBeforeWhatTheMatrixDidSoFar)
{
    QSFixedMatrix matrix = kIdentityMatrix;
    QFFixedMatrixTranslate(&matrix, k1, k1);
    QFFixedMatrixScale(&matrix, 2 * k1, 3 * k1);
    QFFixedMatrixRotate(&matrix, 90);
    EXPECT_THAT(matrix, FieldsAre(0, 3 * k1, -2 * k1, 0, 2 * k1, 3 * k1));

    QSFixedRect rect{0, k1, 2 * k1, 0};
    QFFixedRectRotate(&rect, &rect, 90);
    EXPECT_THAT(rect, FieldsAre(-k1, 2 * k1, 0, 0));
}

TEST_F(FixedGeometryTest, MeasuresToTheNearestPointOfASegment)
{
    EXPECT_EQ(QFLineToPointDist(0, 0, 2, 0, 1, 1), 1);
    EXPECT_EQ(QFLineToPointDist(0, 0, 2, 0, 3, 0), 1);
    EXPECT_EQ(QFLineToPointDist(0, 0, 2, 0, -3, 4), 5);
    const QSFixedPoint a{k1, k1};
    const QSFixedPoint p{4 * k1, 5 * k1};
    EXPECT_EQ(QFLineToPointDistFixed(&a, &a, &p), 5 * k1);
}

TEST_F(FixedGeometryTest, CountsAQuadsEdgesAsInside)
{
    const QSFixedQuad square{{0, k1}, {k1, k1}, {0, 0}, {k1, 0}};
    for (QSFixedPoint inside : {QSFixedPoint{k1 / 2, k1 / 2}, {0, 0}, {k1, k1}})
        EXPECT_TRUE(QFFixedPointInQuad(&square, &inside));
    for (QSFixedPoint outside : {QSFixedPoint{k1 + 1, 1}, {-1, 1}, {1, k1 + 1}, {1, -1}})
        EXPECT_FALSE(QFFixedPointInQuad(&square, &outside));
}

} // namespace
