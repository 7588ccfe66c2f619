// Makes the pictures of the user guide (docs/guide/img) from the program
// itself, on the offscreen platform: a sample bracket of 16 teams built the
// way リーグ戦読込 builds one, the page saved through the program's page-image
// writer, and captures of the main window and of the windows the guide
// describes. With --captions it prints the texts of every window it opens
// (title, buttons, boxes, labels, tips), against which the guide's wording
// is checked. Run by scripts/guide_pictures.sh.
#include "app/Form1.h"
#include "excel/LeagueImport.h"
#include "output/PageImage.h"
#include "platform/Memory.h"
#include "platform/Translations_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>

namespace {

QString outDir;
bool captions = false;

void say(const QString& s)
{
    std::fputs((s + u'\n').toUtf8().constData(), stdout);
}

// The texts a user reads on a window.
void printCaptions(QWidget* w)
{
    if (!captions) return;
    say(QStringLiteral("== %1 (%2)").arg(w->windowTitle(), w->objectName()));
    for (QWidget* c : w->findChildren<QWidget*>()) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) text = QStringLiteral("button: ") + b->text();
        else if (auto* l = qobject_cast<QLabel*>(c)) text = QStringLiteral("label: ") + l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c)) text = QStringLiteral("group: ") + g->title();
        else if (auto* cb = qobject_cast<QComboBox*>(c)) {
            QStringList items;
            for (int i = 0; i < cb->count() && i < 12; ++i) items << cb->itemText(i);
            text = QStringLiteral("list: ") + items.join(QStringLiteral(" | "));
        }
        if (!c->toolTip().isEmpty()) text += QStringLiteral("  [tip: %1]").arg(c->toolTip());
        if (!text.trimmed().isEmpty() && !text.endsWith(QStringLiteral(": ")))
            say(QStringLiteral("  %1 <%2>").arg(text.simplified(), c->objectName()));
    }
}

void printMenus(const QList<QAction*>& actions, const QString& indent)
{
    if (!captions) return;
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        say(indent + a->text()
            + (a->toolTip() != a->text() && !a->toolTip().isEmpty() ? QStringLiteral("  [tip: %1]").arg(a->toolTip())
                                                                    : QString()));
        if (a->menu()) printMenus(a->menu()->actions(), indent + QStringLiteral("  "));
    }
}

void savePng(QWidget* w, const QString& name, double scale)
{
    QImage img = w->grab().toImage();
    if (scale != 1.0)
        img = img.scaled(
            int(img.width() * scale), int(img.height() * scale), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    img = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AutoColor);
    if (!img.save(QDir(outDir).filePath(name), "PNG", 9)) say(QStringLiteral("not written: ") + name);
}

// Runs the command that opens a window, captures the window it opened
// (modal ones from inside their own loop) and closes it.
void shoot(const std::function<void()>& open, const QString& name, QSize size = QSize())
{
    const QWidgetList before = QApplication::topLevelWidgets();
    bool done = false;
    auto take = [&] {
        if (done) return false;
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && !before.contains(t) && !qobject_cast<QMenu*>(t)) w = t;
        if (!w) return false;
        done = true;
        if (size.isValid()) w->resize(size);
        else w->adjustSize();
        QApplication::processEvents();
        printCaptions(w);
        if (!name.isEmpty()) savePng(w, name, 1.0);
        w->close();
        return true;
    };
    QTimer timer;
    timer.setInterval(200);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (take()) timer.stop();
    });
    timer.start();
    open();
    for (int i = 0; i < 20 && !done; ++i) {
        QApplication::processEvents();
        take();
    }
    timer.stop();
    if (!done) say(QStringLiteral("no window for ") + name);
}

// A 16-team bracket in the current frame, as the league import builds it.
void sampleBracket(Document& d)
{
    const char* schools[] = {"東高", "西高", "南高", "北高"};
    FlexGrid g;
    g.SetCols(RosterCols);
    g.SetRows(18);
    for (int i = 1; i <= 16; ++i) {
        g.SetText(i, RcNo, QString::number(i));
        g.SetText(i, RcName, QStringLiteral("チーム%1").arg(QChar(u'Ａ' + i - 1)));
        g.SetText(i, RcSyozoku, QStringLiteral("（%1）").arg(QString::fromUtf8(schools[(i - 1) % 4])));
    }
    League_Build(d, g, 16);
}

}   // namespace

int main(int argc, char** argv)
{
    Memory_KeepFreedForReuse();
    QApplication app(argc, argv);
    Qt_InstallJapanese(app);
    const QStringList args = app.arguments();
    captions = args.contains(QStringLiteral("--captions"));
    outDir = args.size() > 1 && !args.last().startsWith(u'-') ? args.last() : QStringLiteral(".");
    QDir().mkpath(outDir);

    QTemporaryDir dir;
    QSettings registry(dir.filePath(QStringLiteral("reg.ini")), QSettings::IniFormat);
    StartUpEnv env;
    env.IniPath = dir.filePath(QStringLiteral("Init.ini"));
    // Shown in the template path boxes: the folder of an installed program.
    env.ProgramFolder = QStringLiteral("/usr/local/bin");
    env.Registry = &registry;
    Form1 w(env);
    w.Form_Load();
    w.resize(1000, 700);
    w.show();
    QApplication::processEvents();
    printMenus(w.menuBar()->actions(), QString());
    if (captions)
        for (QToolButton* b : w.findChildren<QToolButton*>())
            say(QStringLiteral("toolbar: %1 [tip: %2] <%3>").arg(b->text(), b->toolTip(), b->objectName()));

    shoot([&] { w.Cmd基本->click(); }, QStringLiteral("kihon.png"));
    sampleBracket(w.d);
    w.d.Sv.FilePath[1] = dir.filePath(QStringLiteral("大会.tmt"));
    QApplication::processEvents();
    savePng(&w, QStringLiteral("main.png"), 0.75);
    const QImage page = w.PageImage();
    Jpeg_Save(&page, QDir(outDir).filePath(QStringLiteral("page.jpg")), 60);

    // The chart's names sent to the player list (用紙 > 選手一覧へ送る > 全て送る).
    shoot([&] { w.ベストを送る_Click(99); }, QStringLiteral("senshu.png"), QSize(440, 420));
    shoot([&] { w.Cmd結果->click(); }, QStringLiteral("kekka.png"));
    // The windows of the menus, for their captions only.
    for (const char* item :
        {"用紙設定(&T)", "印刷開始(&P)", "対戦票出力(&J)", "対戦一覧出力(&K)", "ﾘｰｸﾞ戦読込(&L)", "位置調整(&P)",
            "やぐら幅(&W)", "ワンクリック罫線(&C)", "自動罫線設定(&A)", "試合番号(&O)", "試合進行予定(&T)"}) {
        QAction* found = nullptr;
        std::function<void(const QList<QAction*>&)> find = [&](const QList<QAction*>& as) {
            for (QAction* a : as) {
                if (a->text() == QString::fromUtf8(item) && !a->menu()) found = a;
                if (a->menu()) find(a->menu()->actions());
            }
        };
        find(w.menuBar()->actions());
        if (!found) continue;
        const QString shot =
            QString::fromUtf8(item) == QStringLiteral("対戦票出力(&J)") ? QStringLiteral("taisenhyo.png") : QString();
        if (captions || !shot.isEmpty()) shoot([found] { found->trigger(); }, shot);
    }
    w.d.Modified = 0;
    return 0;
}
