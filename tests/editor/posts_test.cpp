// The posts of every kind lie on the posts of the carried pictures.
#include <gtest/gtest.h>

#include <set>

#include "bench/bench.hpp"
#include "editor/editor.hpp"
#include "model/model.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

struct Pose {
    const char* kind;
    int state;
    int polarity;
};

std::vector<Pose> everyPose() {
    std::vector<Pose> poses;
    for (int state = 0; state <= 7; ++state)
        for (int polarity = 0; polarity <= 1; ++polarity) poses.push_back({"电源", state, polarity});
    for (const char* kind : {"开关", "电灯", "电铃", "电阻", "电阻箱", "变阻器", "电动机", "单流计", "单流表",
                             "单压表", "双流表", "双压表", "接线柱"})
        poses.push_back({kind, 0, 0});
    for (int state = 0; state <= 3; ++state) poses.push_back({"双掷", state, 0});
    for (int polarity = 0; polarity <= 1; ++polarity) poses.push_back({"二极管", 0, polarity});
    return poses;
}

class Posts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::ensureApplication();
        initGlobals();
        onMainWindowFirstActivated();
    }
};

// Each post's wire point shows the post, not the bench behind the picture,
// and the posts give the part's terminals, each once, in the kind's order.
TEST_F(Posts, LieOnTheCarriedPicturesWithTheKindsMarks) {
    constexpr int X = 30;
    constexpr int Y = 40;
    for (const Pose& pose : everyPose()) {
        ComponentRecord part;
        part.id = "甲1";
        part.kind = pose.kind;
        part.state = pose.state;
        part.polarity = pose.polarity;
        part.x = X;
        part.y = Y;
        part.energised = 1;
        if (part.kind == "电动机") motorList.append(MotorRecord{"甲1", X, Y, 0, 1, 0, 0});
        SCOPED_TRACE(testing::gbkToUtf8(part.kind) + " state " + std::to_string(pose.state) + " polarity " +
                     std::to_string(pose.polarity));

        ui::Canvas canvas(400, 320);
        MeterTexts texts;
        drawBenchPart(canvas, part, 0, texts);
        const std::vector<PostSpot> spots = postSpots(part);
        ASSERT_FALSE(spots.empty());
        std::set<std::string> names;
        for (const PostSpot& spot : spots) {
            EXPECT_NE(canvas.pixel(spot.anchor.x, spot.anchor.y), ui::WHITE) << testing::gbkToUtf8(spot.terminal);
            EXPECT_TRUE(spot.left <= spot.anchor.x && spot.anchor.x < spot.right);
            EXPECT_TRUE(spot.top <= spot.anchor.y && spot.anchor.y < spot.bottom);
            EXPECT_EQ(spot.terminal, part.id + postMarks(part)[spot.position]);
            names.insert(spot.terminal);
        }
        const TextList terminals = terminalNames(part);
        EXPECT_EQ(names, std::set<std::string>(terminals.begin(), terminals.end()));
        motorList.clear();
    }
}

// The positive pole of a storage battery is the post its picture caps red.
TEST_F(Posts, ThePositivePostIsTheRedOne) {
    int checked = 0;
    for (const Pose& pose : everyPose()) {
        if (std::string(pose.kind) != "电源" || pose.state < 5) continue;
        ComponentRecord part;
        part.id = "电源1";
        part.kind = pose.kind;
        part.state = pose.state;
        part.polarity = pose.polarity;
        SCOPED_TRACE("state " + std::to_string(pose.state) + " polarity " + std::to_string(pose.polarity));
        ui::Canvas canvas(260, 260);
        drawComponent(canvas, part);
        for (const PostSpot& spot : postSpots(part)) {
            // The cap a few pixels above the wire point.
            const ui::Colour cap = canvas.pixel(spot.anchor.x, spot.anchor.y - 5);
            const bool red = ui::redOf(cap) > ui::blueOf(cap) + 40;
            EXPECT_EQ(red, endsWith(spot.terminal, "∧")) << testing::gbkToUtf8(spot.terminal);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3 * 2 * 2);  // three storage batteries, two polarities, two posts
}

TEST(PostAt, FindsTheTopmostPartsPostAndSkipsOne) {
    initGlobals();
    placeComponent("开关", 100, 100);
    placeComponent("开关", 100 + 137 - 16, 100);  // its left post on the first one's right
    PostSpot post;
    EXPECT_EQ(postAt(237, 156, post), 2);
    EXPECT_TEXT_EQ(post.terminal, "开关2∧");
    EXPECT_EQ(postAt(237, 156, post, 2), 1);
    EXPECT_TEXT_EQ(post.terminal, "开关1∨");
    EXPECT_EQ(postAt(170, 130, post), 0);
}

}  // namespace
}  // namespace tess
