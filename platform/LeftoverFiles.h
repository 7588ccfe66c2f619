// Files made beside a file for a moment (temporary files of a write, a lock's
// own text, a pair's record) are named after it with a tag that names the
// process that made them ("cup.dat1.<tag>.new"): this machine, the process
// and its start, and a random part. A file whose owner has ended is left
// over from a run that was killed and is removed by the next one. A tag of
// another machine, or one that names no owner (earlier builds' tags), counts
// as ended only once its file is older than any write takes.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// A fresh tag naming this process: letters a-z and digits only.
QString FileTag_This();

// What a tag says of its owner.
struct FileTagOwner {
    bool Known = false;         // a tag made by FileTag_This
    bool ThisMachine = false;   // made on this machine
    qint64 Pid = 0;
    quint64 Start = 0;   // the process's start in clock ticks since boot, 0 unknown
};
FileTagOwner FileTag_Owner(QStringView tag);

// Whether s can be a tag: 1 to 64 letters a-z and digits.
bool FileTag_Valid(QStringView s);

// How old a file whose owner this machine cannot ask about must be to count
// as left over.
constexpr qint64 LeftoverAgeMs = 60 * 60 * 1000;

// Whether the owner of a file of tag, ageMs old, has ended.
bool FileTag_Ended(QStringView tag, qint64 ageMs);

// The files named path + "." + tag + suffix (regular files only) in path's
// folder, with each one's tag and age.
struct TaggedFile {
    QString Path, Tag;
    qint64 AgeMs = 0;
};
std::vector<TaggedFile> File_Tagged(const QString& path, const QString& suffix);

// Removes, beside each of paths, the files named path + "." + tag + suffix
// (for each of suffixes) whose owner has ended; files of the tags in keep
// stay. The number removed.
int File_RemoveLeftovers(const QStringList& paths, const QStringList& suffixes, const QStringList& keep = {});
