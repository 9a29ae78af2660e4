/*
 * Checks that the page and print job dialogs are drawn in the program's own theme colours although
 * the desktop asks for a dark scheme and another style. The scheme file and the environment are
 * set once, before the first dialog runs. Each pass queues an answer, and that answer starts a
 * timer which samples the open dialog into local colours. They are compared after Run has
 * returned.
 */
#include "platform/display/Desktop.h"
#include "platform/display/PrintDialogs.h"
#include "platform/interface/Theme.h"
#include "support/RealDesktop.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

// A dark colour scheme as a desktop writes it for its programs, and a style of Qt's own that
// paints in its own colours.
void DarkenTheDesktop() {
    WriteFile(HomePath("config/kdeglobals"), "[Colors:Window]\n"
                                             "BackgroundNormal=35,38,41\n"
                                             "ForegroundNormal=239,240,241\n"
                                             "[Colors:View]\n"
                                             "BackgroundNormal=27,30,32\n"
                                             "ForegroundNormal=239,240,241\n"
                                             "[Colors:Button]\n"
                                             "BackgroundNormal=49,54,59\n"
                                             "ForegroundNormal=239,240,241\n"
                                             "[Colors:Selection]\n"
                                             "BackgroundNormal=61,174,233\n"
                                             "ForegroundNormal=252,252,252\n");
    // The last argument makes setenv replace a value that is already there, so the desktop running
    // the test has no say.
    setenv("XDG_CONFIG_HOME", HomePath("config").c_str(), 1);
    setenv("KDEHOME", HomePath("config").c_str(), 1);
    setenv("KDE_FULL_SESSION", "true", 1);
    setenv("KDE_SESSION_VERSION", "5", 1);
    setenv("QT_QPA_PLATFORMTHEME", "kde", 1);
    setenv("QT_STYLE_OVERRIDE", "Windows", 1);
}

QColor ToColor(rgb_color color) {
    return QColor(color.red, color.green, color.blue);
}

} // namespace

TEST(WidgetLook, QtsOwnDialogsTakeOurColoursUnderADarkDesktop) {
    ASSERT_TRUE(StartDesktop());
    DarkenTheDesktop();
    for (const PrintDialogs::Kind kind : {PrintDialogs::Kind::Page, PrintDialogs::Kind::Job}) {
        // A QColor starts out invalid and equals no theme colour, so a pass in which no dialog was
        // found fails.
        QColor window;
        QColor corner;
        QColor text;
        // The answer comes before the dialog opens, so the look is taken once it shows.
        PrintDialogs::QueueAnswer([&](PrintSettings&) {
            // The lambda writes to the colours of this pass by reference, so it has to fire while
            // Run is still going on.
            QTimer::singleShot(0, [&] {
                for (QWidget* dialog : QApplication::topLevelWidgets()) {
                    // Qt lists hidden widgets too, and windows that are no dialogs. Subclasses of
                    // QDialog pass the test by name.
                    if (!dialog->isVisible() || !dialog->inherits("QDialog"))
                        continue;
                    window = dialog->palette().color(QPalette::Window);
                    text = dialog->palette().color(QPalette::WindowText);
                    // A style may paint without regard to the palette, so a pixel of the rendered
                    // dialog is compared as well.
                    corner = dialog->grab().toImage().pixelColor(2, 2);
                }
            });
            return false;
        });
        PrintSettings settings;
        EXPECT_FALSE(PrintDialogs::Run(kind, "look", settings));
        const int which = static_cast<int>(kind);
        EXPECT_EQ(window, ToColor(theme::kPanel)) << which;
        EXPECT_EQ(text, ToColor(theme::kText)) << which;
        EXPECT_EQ(corner, ToColor(theme::kPanel)) << which << " as drawn";
    }
}
