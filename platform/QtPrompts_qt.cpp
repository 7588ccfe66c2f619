// The program's dialogs with Qt widgets (see QtPrompts_qt.h).
#include "platform/QtPrompts_qt.h"
#include "platform/FileDialogColumns_qt.h"
#include "platform/FontMap.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <cmath>

namespace {

// Every dialog here takes its title through this, so an empty caption or request title shows
// AppTitle.
QString CaptionOr(const QString& caption)
{
    return caption.isEmpty() ? AppTitle : caption;
}

// YesNoDefaultNo gets the same Yes and No buttons as YesNo; they differ only in the default button
// MakeMessageBox picks. The last return is reached only for a value outside the enum.
QMessageBox::StandardButtons StandardButtonsOf(MsgButtons b)
{
    switch (b) {
    case MsgButtons::OK: return QMessageBox::Ok;
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

}   // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(
    const QString& text, MsgButtons buttons, const QString& caption, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, CaptionOr(caption), text, StandardButtonsOf(buttons), parent);
    // Plain text keeps a message containing '<' or tags from being taken as rich text and shown
    // differently.
    box->setTextFormat(Qt::PlainText);
    // button() returns null for buttons outside the chosen set, hence each check before
    // relabelling.
    if (auto* b = box->button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
    if (auto* b = box->button(QMessageBox::Cancel)) b->setText(QStringLiteral("キャンセル"));
    if (auto* b = box->button(QMessageBox::Yes)) b->setText(QStringLiteral("はい(&Y)"));
    if (auto* b = box->button(QMessageBox::No)) b->setText(QStringLiteral("いいえ(&N)"));
    // The first button is the default, as in the message boxes users know.
    switch (buttons) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel: box->setDefaultButton(QMessageBox::Ok); break;
    case MsgButtons::YesNoDefaultNo: box->setDefaultButton(QMessageBox::No); break;
    default: box->setDefaultButton(QMessageBox::Yes); break;
    }
    // An OK-only box answers OK on Escape and sets with Cancel answer Cancel; Yes/No sets get no
    // escape button of their own and are left to Qt's choice.
    if (buttons == MsgButtons::OK) box->setEscapeButton(QMessageBox::Ok);
    else if (buttons != MsgButtons::YesNo && buttons != MsgButtons::YesNoDefaultNo)
        box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

MsgResult MsgResultOf(int standardButton, MsgButtons buttons)
{
    // A clicked standard button maps directly; NoButton, which MsgBox passes when nothing was
    // clicked, falls to the set's answer, so YesNoDefaultNo closed that way gives No, as
    // SilentPrompts does.
    switch (standardButton) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: break;
    }
    switch (buttons) {
    case MsgButtons::OK: return MsgResult::OK;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return MsgResult::No;
    default: return MsgResult::Cancel;
    }
}

std::unique_ptr<QInputDialog> MakeInputBox(
    const QString& prompt, const QString& caption, const QString& defaultText, QWidget* parent)
{
    // Text input gives a single-line edit; the caller runs exec() and reads textValue() only once
    // the dialog is accepted.
    auto dlg = std::make_unique<QInputDialog>(parent);
    dlg->setInputMode(QInputDialog::TextInput);
    dlg->setWindowTitle(CaptionOr(caption));
    dlg->setLabelText(prompt);
    dlg->setTextValue(defaultText);
    dlg->setOkButtonText(QStringLiteral("OK"));
    dlg->setCancelButtonText(QStringLiteral("キャンセル"));
    return dlg;
}

QString QtFileFilter(const QString& filter)
{
    if (!filter.contains('|')) return filter;
    const QStringList parts = filter.split('|');
    QStringList out;
    // Parts are read as description/pattern pairs and an odd last part is ignored:
    // "画像|*.jpg;*.png|" splits into three parts, i=0 gives "画像 (*.jpg *.png)", and i=2 stops
    // because 3 < 3 fails.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        if (patterns.isEmpty()) continue;
        patterns.replace(';', ' ');
        out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.simplified());
    }
    return out.join(QStringLiteral(";;"));
}

QString FilterSuffix(const QString& qtFilter)
{
    // Only the first pattern counts, taken inside the first parentheses or from the whole text
    // when there are none; "*.tar.gz" gives "tar.gz", and "*.*" gives "*", which holds '*' and so
    // yields "".
    const qsizetype open = qtFilter.indexOf(u'(');
    const QString patterns = open >= 0 ? qtFilter.mid(open + 1).section(u')', 0, 0) : qtFilter;
    const QString first = patterns.simplified().section(u' ', 0, 0);
    if (!first.startsWith(QLatin1String("*."))) return QString();
    const QString ext = first.mid(2);
    return ext.contains(u'*') || ext.contains(u'?') ? QString() : ext;
}

std::unique_ptr<QFileDialog> MakeOpenDialog(const FileDialogRequest& req, QWidget* parent)
{
    // An empty or Qt-style filter has no '|' and passes through QtFileFilter unchanged;
    // ExistingFile lets only one existing file be accepted.
    auto dlg = std::make_unique<QFileDialog>(parent, CaptionOr(req.Title), req.InitialPath, QtFileFilter(req.Filter));
    FileDialog_SpeakJapanese(*dlg);
    dlg->setAcceptMode(QFileDialog::AcceptOpen);
    dlg->setFileMode(QFileDialog::ExistingFile);
    return dlg;
}

std::unique_ptr<QFileDialog> MakeSaveDialog(const FileDialogRequest& req, QWidget* parent)
{
    auto dlg = std::make_unique<QFileDialog>(parent, CaptionOr(req.Title), req.InitialPath, QtFileFilter(req.Filter));
    FileDialog_SpeakJapanese(*dlg);
    dlg->setAcceptMode(QFileDialog::AcceptSave);
    dlg->setFileMode(QFileDialog::AnyFile);
    // The suffix comes from the filter selected at start and is set again whenever the user picks
    // another filter; the dialog is the connection's context, so the lambda's raw pointer is not
    // called after the dialog is gone.
    if (req.SuffixFromFilter) {
        QFileDialog* d = dlg.get();
        d->setDefaultSuffix(FilterSuffix(d->selectedNameFilter()));
        QObject::connect(d, &QFileDialog::filterSelected, d,
            [d](const QString& filter) { d->setDefaultSuffix(FilterSuffix(filter)); });
    }
    return dlg;
}

QColor ColorFromBgr(int32_t bgr)
{
    // The low byte is red: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF; the top byte is
    // masked away, so a negative value still gives a colour.
    uint32_t v = uint32_t(bgr);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int32_t BgrFromColor(const QColor& c)
{
    // Converted to RGB first so a colour in another spec reads right; alpha is dropped and
    // (255,128,0) gives 0x000080FF.
    QColor rgb = c.toRgb();
    return int32_t(uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16));
}

FontSpec FontSpecOf(const QFont& chosen, const FontSpec& before)
{
    FontSpec f = before;
    const QString family = chosen.family();
    auto installed = [](const QString& fam) { return QFontDatabase::hasFamily(fam); };
    // Mapping the earlier name again reproduces the family the dialog started with, so when the
    // user keeps it the stored Windows name survives even though that name is not installed
    // itself.
    if (!before.Name.isEmpty() && MapFontFamily(before.Name, installed) == family) {
        f.Name = before.Name;
    } else {
        static const struct {
            const char* family;
            const char* windows;
        } back[] = {
            {"IPAMincho", "ＭＳ 明朝"},
            {"IPAGothic", "ＭＳ ゴシック"},
            {"IPAPMincho", "ＭＳ Ｐ明朝"},
            {"IPAPGothic", "ＭＳ Ｐゴシック"},
        };
        f.Name = family;
        for (auto b : back)
            if (family == QLatin1String(b.family)) f.Name = QString::fromUtf8(b.windows);
    }
    // A font sized in pixels reports no positive point size, and then the earlier size is kept.
    double pt = chosen.pointSizeF();
    if (pt > 0) f.Size = pt;
    f.Bold = chosen.bold();
    f.Italic = chosen.italic();
    f.Underline = chosen.underline();
    f.Strike = chosen.strikeOut();
    return f;
}

MsgResult QtPrompts::MsgBox(const QString& text, MsgButtons buttons, const QString& caption)
{
    auto box = MakeMessageBox(text, buttons, caption, parent_);
    // The result of exec() is not used; the clicked button decides, and closing the box without
    // one gives NoButton.
    box->exec();
    auto* clicked = box->clickedButton();
    return MsgResultOf(clicked ? int(box->standardButton(clicked)) : int(QMessageBox::NoButton), buttons);
}

std::optional<QString> QtPrompts::InputBox(const QString& prompt, const QString& caption, const QString& defaultText)
{
    auto dlg = MakeInputBox(prompt, caption, defaultText, parent_);
    // Cancelled or closed gives nullopt; accepted empty text gives an empty string, not nullopt.
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    return dlg->textValue();
}

std::optional<QString> QtPrompts::OpenFile(const FileDialogRequest& req)
{
    auto dlg = MakeOpenDialog(req, parent_);
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    // value(0) gives an empty string for an empty list, which is then reported as cancelled.
    const QString path = dlg->selectedFiles().value(0);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtPrompts::SaveFile(const FileDialogRequest& req)
{
    auto dlg = MakeSaveDialog(req, parent_);
    if (dlg->exec() != QDialog::Accepted) return std::nullopt;
    // An empty selection counts as cancelled, as in OpenFile.
    const QString path = dlg->selectedFiles().value(0);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

bool QtPrompts::FontDialog(FontSpec& f)
{
    bool ok = false;
    // Qt's own dialogs, in Japanese like the file dialogs (FileDialogColumns_qt.h).
    QFont chosen = QFontDialog::getFont(&ok, DialogFontOf(f), parent_, AppTitle, QFontDialog::DontUseNativeDialog);
    // getFont still returns a font when cancelled, so only ok decides, and f is overwritten only
    // on confirmation.
    if (!ok) return false;
    f = FontSpecOf(chosen, f);
    return true;
}

std::optional<int32_t> QtPrompts::ColorDialog(int32_t initial)
{
    QColor c = QColorDialog::getColor(ColorFromBgr(initial), parent_, AppTitle, QColorDialog::DontUseNativeDialog);
    // Cancelling gives an invalid colour, the only sign checked here.
    if (!c.isValid()) return std::nullopt;
    return BgrFromColor(c);
}

bool QtPrompts::Progress(const QString& text, int done, int total)
{
    // Built on the first call and reused; progress_ is a QPointer, so if parent_ deletes the
    // dialog the next call builds a new one. Auto close and reset are off so reaching the maximum
    // neither hides nor resets it before ProgressEnd.
    if (!progress_) {
        progress_ = new QProgressDialog(parent_);
        progress_->setWindowTitle(AppTitle);
        progress_->setCancelButtonText(QStringLiteral("中止"));
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setMinimumDuration(0);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
    }
    progress_->setLabelText(text);
    // Maximum 0 with value 0 shows a busy bar for an unknown total; done is clamped, so 12 of 10
    // shows 10.
    progress_->setMaximum(std::max(total, 0));
    progress_->setValue(total > 0 ? std::clamp(done, 0, total) : 0);
    if (!progress_->isVisible()) progress_->show();
    // Up to 50 ms of events lets the window paint and a 中止 click arrive; with auto reset off,
    // wasCanceled stays set, so later calls keep returning false.
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    return !progress_->wasCanceled();
}

void QtPrompts::ProgressEnd()
{
    // Deleting a null pointer does nothing when the dialog is already gone; otherwise the QPointer
    // is nulled, so the next Progress opens a fresh window.
    delete progress_.data();
}
