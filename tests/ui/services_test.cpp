// Sound, message boxes and settings, and their stand-ins for tests.
#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "tests/support/gbk_printer.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace tess::ui {
namespace {

class ServicesTest : public testing::UiTest {};

// A RIFF WAVE file of a tenth of a second of silence.
std::string silentWav() {
    const uint32_t samples = 4410;
    const uint32_t dataSize = samples * 2;
    std::string wav;
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    put(36 + dataSize, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);          // PCM
    put(1, 2);          // mono
    put(44100, 4);      // samples per second
    put(44100 * 2, 4);  // bytes per second
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(dataSize, 4);
    wav.append(dataSize, '\0');
    return wav;
}

// Numbers keep their decimal point on a desktop that writes a decimal comma.
TEST_F(ServicesTest, StartingTheApplicationKeepsTheDecimalPoint) {
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",") {
            comma = true;
            break;
        }
    int argc = 1;
    char name[] = "tessarine";
    char* argv[] = {name, nullptr};
    startApplication(argc, argv);
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST_F(ServicesTest, SoundPlayerCanBeReplacedByACountingOne) {
    CountingSoundPlayer fake;
    setSoundPlayer(&fake);
    soundPlayer().playLooped("bell");
    EXPECT_TRUE(fake.playing);
    soundPlayer().stop();
    soundPlayer().stop();
    EXPECT_EQ(fake.starts, 1);
    EXPECT_EQ(fake.stops, 2);
    EXPECT_FALSE(fake.playing);
    EXPECT_EQ(fake.lastSound, "bell");
    setSoundPlayer(nullptr);
    EXPECT_NE(&soundPlayer(), &fake);
}

TEST_F(ServicesTest, MachineSoundPlayerReturnsAtOnce) {
    // Without an audio device this does nothing; with one it plays silence.
    const auto start = std::chrono::steady_clock::now();
    soundPlayer().playLooped(silentWav());
    soundPlayer().stop();
    soundPlayer().stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(ServicesTest, MessageBoxesGoToTheHandlerWhenOneIsSet) {
    struct Shown {
        std::string text, title;
        MessageButtons buttons;
        MessageIcon icon;
    };
    std::vector<Shown> shown;
    setMessageBoxHandler([&](const std::string& text, const std::string& title, MessageButtons buttons,
                             MessageIcon icon) {
        shown.push_back({text, title, buttons, icon});
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    });
    EXPECT_EQ(messageBox("实验已修改，要保存吗？", "询问：", MessageButtons::YesNo, MessageIcon::Question),
              MessageAnswer::No);
    EXPECT_EQ(messageBox("只能放置一个电源！", "提示"), MessageAnswer::Ok);
    setMessageBoxHandler(nullptr);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TEXT_EQ(shown[0].title, "询问：");
    EXPECT_TEXT_EQ(shown[0].text, "实验已修改，要保存吗？");
    EXPECT_EQ(shown[0].icon, MessageIcon::Question);
    EXPECT_TEXT_EQ(shown[1].title, "提示");
    EXPECT_EQ(shown[1].buttons, MessageButtons::Ok);
}

// Boxes asked for later show once the event being handled has returned,
// one after another in the order asked (a box asked for while one shows
// follows it, never inside it), and never over another modal window.
TEST_F(ServicesTest, LaterMessageBoxesShowInTurnAndAfterAModalWindow) {
    Window dialog(200, 100);
    std::vector<std::string> shown;
    std::vector<bool> overDialog;
    int depth = 0;
    int deepest = 0;
    setMessageBoxHandler([&](const std::string& text, const std::string&, MessageButtons, MessageIcon) {
        deepest = std::max(deepest, ++depth);
        shown.push_back(text);
        overDialog.push_back(dialog.exists());
        if (text == "first") {
            messageBoxLater("third", "提示");
            processPendingEvents();
        }
        --depth;
        return MessageAnswer::Ok;
    });
    messageBoxLater("first", "提示");
    messageBoxLater("second", "提示");
    EXPECT_TRUE(shown.empty());
    processPendingEvents();
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(deepest, 1);

    // Asked for while a modal window is open: shown once it has gone.
    shown.clear();
    overDialog.clear();
    Timer timer;
    timer.setPeriod(5);
    int ticks = 0;
    bool dialogReturned = false;
    timer.onTick([&] {
        ++ticks;
        if (ticks == 1) {
            dialog.runModal();
            dialogReturned = true;
        } else if (ticks == 2) {
            messageBoxLater("fourth", "提示");
        } else if (ticks == 8) {
            dialog.destroy();
        }
    });
    timer.start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while ((!dialogReturned || shown.empty()) && std::chrono::steady_clock::now() < deadline) {
        processPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    timer.stop();
    setMessageBoxHandler(nullptr);
    EXPECT_GE(ticks, 8);
    EXPECT_EQ(shown, (std::vector<std::string>{"fourth"}));
    EXPECT_EQ(overDialog, (std::vector<bool>{false}));
}

TEST_F(ServicesTest, SettingsKeepGbkValuesAndMissingOnesReadEmpty) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("tess-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".ini");
    useSettingsFile(file.string());
    for (const char* name : {"V4.3DXCX", "V4.3XSYJBQ", "V4.3XSZH", "V4.3DLDY"}) EXPECT_EQ(readSetting(name), "") << name;
    writeSetting("V4.3DXCX", "T");
    writeSetting("V4.3XSYJBQ", "显示");
    writeSetting("V4.3DLDY", "2");
    writeSetting("V4.3XSZH", "");
    EXPECT_EQ(readSetting("V4.3DXCX"), "T");
    EXPECT_TEXT_EQ(readSetting("V4.3XSYJBQ"), "显示");
    EXPECT_EQ(readSetting("V4.3DLDY"), "2");
    EXPECT_EQ(readSetting("V4.3XSZH"), "");
    // The names are kept apart from one another.
    writeSetting("V4.3DXCX", "C");
    EXPECT_EQ(readSetting("V4.3DXCX"), "C");
    EXPECT_TEXT_EQ(readSetting("V4.3XSYJBQ"), "显示");
    useSettingsFile("");
    std::filesystem::remove(file);
}

TEST_F(ServicesTest, QtsOwnDialogsSpeakChinese) {
    // Texts of the file dialog and the message box, as Qt translates them.
    // The file types of folders are missing from Qt's own catalogue.
    const struct {
        const char* context;
        const char* text;
        const char* disambiguation;
    } texts[] = {{"QFileDialog", "File &name:", nullptr},
                 {"QFileDialog", "Look in:", nullptr},
                 {"QPlatformTheme", "Cancel", nullptr},
                 {"QAbstractFileIconProvider", "Folder", "All other platforms"},
                 {"QAbstractFileIconProvider", "Drive", nullptr}};
    for (const auto& t : texts) {
        const QString shown = QCoreApplication::translate(t.context, t.text, t.disambiguation);
        EXPECT_NE(shown, QString::fromLatin1(t.text)) << t.text;
        const bool chinese = std::any_of(shown.begin(), shown.end(),
                                         [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
        EXPECT_TRUE(chinese) << t.text << " shows as " << shown.toStdString();
    }
}

}  // namespace
}  // namespace tess::ui
