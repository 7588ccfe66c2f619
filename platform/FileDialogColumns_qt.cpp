/*
 * Rewrites three columns of the file dialog's list through a proxy over Qt's file model. File
 * sizes and modification dates are written in the Japanese locale's format, and folders get a
 * Japanese type name. Every other column, role or case falls through to the source model's own
 * text.
 */
#include "platform/FileDialogColumns_qt.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>

namespace {

// Column positions as Qt's file model lays them out.
enum Column { ColName, ColSize, ColType, ColDate };

}   // namespace

QVariant JapaneseFileColumns::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Other roles, a source that is not a QFileSystemModel, and invalid indexes pass straight
    // through.
    if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case ColSize:
        if (!files->isDir(source)) return locale_.formattedDataSize(files->size(source));
        break;
    case ColType:
        if (files->isDir(source)) return QStringLiteral("フォルダー");
        break;
    case ColDate: {
        const QDateTime modified = files->lastModified(source);
        if (modified.isValid()) return locale_.toString(modified, QLocale::ShortFormat);
        break;
    }
    default: break;
    }
    return QIdentityProxyModel::data(index, role);
}

void FileDialog_SpeakJapanese(QFileDialog& dlg)
{
    // The system's dialog speaks the system's language, whatever the program loaded.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setProxyModel(new JapaneseFileColumns(&dlg));
}
