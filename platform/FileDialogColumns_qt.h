// The file dialogs in Japanese whatever the system's language: Qt's own
// dialog, which the program's translations reach, with its sizes, folder
// types and dates written by the Japanese locale.
#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

class QFileDialog;

// The file list's columns as the Japanese locale writes them: Qt's file
// model writes sizes and dates by the system's locale and names folders
// in English. Names, headings and file types are left to the model.
class JapaneseFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QLocale locale_{QLocale::Japanese, QLocale::Japan};
};

// Makes dlg Qt's own dialog (not the system's) with the Japanese columns.
void FileDialog_SpeakJapanese(QFileDialog& dlg);
