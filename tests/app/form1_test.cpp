// The main window as a program: it starts, shows its controls in their
// start-up state and quits cleanly under the offscreen platform.
#include "tests/support/MainWindowRig.h"
#include "../support/ScriptedUi.h"
#include "app/Form1.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(Executable, StartsAndQuitsCleanlyWritingTheSettingsFile)
{
    QTemporaryDir dir;
    QString exe = QCoreApplication::applicationDirPath() + "/../quillox";
    ASSERT_TRUE(QFile::exists(exe)) << exe.toStdString();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QX_INI_PATH", dir.filePath("Init.ini"));
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    p.setProcessEnvironment(env);
    p.start(exe, {"--quit-after-start"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    QFile ini(dir.filePath("Init.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QByteArray text = ini.readAll();
    EXPECT_TRUE(text.startsWith("[paper]\r\nWidth=11904\r\nHeight=16836\r\nSize=9\r\nOrient=1\r\n"));
    EXPECT_TRUE(text.contains("[TAISEN2]"));
}

TEST(Form1Window, StartsWithItsTitleAndControlsInTheirStartState)
{
    QTemporaryDir dir;
    QSettings registry(dir.filePath("reg.ini"), QSettings::IniFormat);
    StartUpEnv env;
    env.IniPath = dir.filePath("Init.ini");
    env.ProgramFolder = dir.path();
    env.Registry = &registry;
    Form1 w(env);
    w.Form_Load();
    EXPECT_EQ(w.objectName(), "Form1");
    EXPECT_EQ(w.windowTitle(), "クイロクス");
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.CmdRedo->toolTip(), "やり直し");
    EXPECT_EQ(w.CmdOpn->toolTip(), "ﾄｰﾅﾒﾝﾄを開く");
    EXPECT_EQ(w.Cmd基本->text(), "基本設定");
    EXPECT_EQ(w.開く->text(), "開く(&O)");
    ASSERT_EQ(w.CmbPage->count(), 1);
    EXPECT_EQ(w.CmbPage->currentText(), "1/1");
    for (QToolButton* b : {w.CmdFirst, w.CmdBack, w.CmdNext, w.CmdLast}) EXPECT_FALSE(b->isEnabled());
    for (int v : RateList) EXPECT_EQ(w.Rate[size_t(v / 25)]->isChecked(), v == 100) << v;
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(QFile::exists(env.IniPath));
}

// A tool window opened from the main window blocks File > Open until it
// closes; the launcher first drops the group markers and the drag state.
TEST(Form1Window, ToolWindowBlocksOpenUntilItCloses)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    w.d.View.Unt.resize(4);
    w.d.Canvas.DragMode = "G";
    auto* tool = new QDialog(&w);
    w.ShowForm(tool, 0, "Form6");
    EXPECT_EQ(w.d.View.Unt.size(), 1u);
    EXPECT_TRUE(w.d.Canvas.DragMode.isEmpty());
    EXPECT_EQ(w.d.View.FormOpen[6], 1);
    EXPECT_FALSE(w.開く->isEnabled());
    EXPECT_FALSE(w.CmdOpn->isEnabled());
    auto* other = new QDialog(&w);
    w.ShowForm(other, 0, "Form9");
    other->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.d.View.FormOpen[9], 0);
    EXPECT_FALSE(w.開く->isEnabled());
    tool->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.d.View.FormOpen[6], 0);
    EXPECT_TRUE(w.開く->isEnabled());
    EXPECT_TRUE(w.CmdOpn->isEnabled());
    EXPECT_TRUE(w.close());
}

TEST(Form1Window, FormatMenuShowsTheCurrentFramesOptions)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    w.d.Waku[1].Placement = "4";
    w.d.Waku[1].Type = "1";
    w.d.Waku[1].ShowDigits = 1010;
    ShellHooks::Call(w.d.Hooks.Form_Change_by_Waku);
    EXPECT_TRUE(w.配置[4]->isChecked());
    EXPECT_FALSE(w.配置[4]->isEnabled());
    EXPECT_TRUE(w.配置[3]->isEnabled());
    // A click applies its code to the frame and moves the check.
    w.配置[1]->trigger();
    EXPECT_EQ(w.d.Waku[1].Placement, "1");
    EXPECT_FALSE(w.配置[4]->isChecked());
    EXPECT_TRUE(w.配置[1]->isChecked());
    ScriptedUi ui;
    ui.ExpectMsgBox(QString(), MsgResult::No);   // the changed document is closed without saving
    EXPECT_TRUE(w.close());
}

// The saved page image is the drawn page alone: the frame marker over the
// page picture is not in it.
TEST(Form1Window, PageImageLeavesTheMarkersOut)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    w.resize(900, 700);
    w.show();
    ShellHooks::Call(w.d.Hooks.Page_Redraw);
    const QImage page = w.PageImage();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), w.用紙->size());
    const QImage shown = w.用紙->grab().toImage().convertToFormat(page.format());
    // Nothing but the empty page is drawn: the image is plain white, while
    // the widget shows the current frame's marker.
    const QImage white = [&] {
        QImage i(page.size(), page.format());
        i.fill(Qt::white);
        return i;
    }();
    EXPECT_EQ(page.convertToFormat(QImage::Format_RGB32), white.convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(shown.convertToFormat(QImage::Format_RGB32), white.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(w.close());
}
