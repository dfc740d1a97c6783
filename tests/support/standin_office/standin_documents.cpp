/*
 * Keeps a document's content in memory beside an open handle on its file and a lock file in the
 * same folder. Edits change only the memory; Save writes the whole content out and then renews the
 * handle and the lock file. SaveAs switches the path and goes through Save.
 */
#include "standin_office/standin_documents.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>

#include <stdexcept>

namespace kd {
using namespace Qt::StringLiterals;

StandinDocument::StandinDocument(const QString& path)
    : path_(QFileInfo(path).absoluteFilePath()), file_(std::make_unique<QFile>(path_)) {
    if (!file_->open(QIODevice::ReadWrite))
        throw std::runtime_error(u"cannot open %1"_s.arg(path_).toStdString());
    content_ = file_->readAll();
    WriteLockFile();
}

StandinDocument::~StandinDocument() {
    file_->close();
    QFile::remove(LockFilePath(path_));
}

void StandinDocument::Edit(const QString& line) {
    content_ += line.toUtf8() + '\n';
    modified_ = true;
}

bool StandinDocument::Save() {
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
    // old file as it was.
    QSaveFile saved(path_);
    if (!saved.open(QIODevice::WriteOnly) || saved.write(content_) != content_.size() ||
        !saved.commit()) {
        return false;
    }
    // The old handle still refers to the file that the rename replaced, so the path is opened
    // again.
    file_->close();
    file_ = std::make_unique<QFile>(path_);
    if (!file_->open(QIODevice::ReadWrite))
        return false;
    modified_ = false;
    WriteLockFile();
    return true;
}

bool StandinDocument::SaveAs(const QString& path) {
    // Must come before path_ changes, as the lock file's name is derived from it.
    QFile::remove(LockFilePath(path_));
    path_ = QFileInfo(path).absoluteFilePath();
    return Save();
}

QString StandinDocument::LockFilePath(const QString& path) {
    const QFileInfo info(path);
    // "/tmp/a.ods" gives "/tmp/.~lock.a.ods#".
    return info.absolutePath() + u"/.~lock."_s + info.fileName() + u'#';
}

// The suite's format: ",<user>,<host>,<date>,<profile URL>;".
void StandinDocument::WriteLockFile() const {
    QFile lock(LockFilePath(path_));
    if (!lock.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QString user = qEnvironmentVariable("USER", u"candidate"_s);
    const QString line = u",%1,%2,%3,file://%4;"_s.arg(
        user, QSysInfo::machineHostName(),
        QDateTime::currentDateTime().toString(u"dd.MM.yyyy hh:mm"_s), QDir::homePath());
    lock.write(line.toUtf8());
}

}  // namespace kd
