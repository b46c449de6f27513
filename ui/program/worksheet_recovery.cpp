// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/worksheet_recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "engine/history/saved_worksheet.h"

namespace matrices {

namespace {

// In milliseconds. changed() starts a one-shot timer of this length, and its timeout has write()
// serialize the sheet and replaceFile() swap it in. All of this hangs on keeping_, which the
// constructor sets once the folder is private and the lock is held, and which end() clears.
constexpr int kWriteInterval = 1000;

// The folder, made readable by the user alone; false when it cannot be, or
// is not a folder of the user's own.
bool makePrivateFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // Only the parents are made here, with the usual permissions; the folder itself is made apart,
    // with mode 0700. That call's result is not needed, as the check below judges a new folder and
    // an existing one alike.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    ::mkdir(path.constData(), 0700);
    struct stat status {};
    // lstat does not follow a symbolic link, so a link in the folder's place is refused.
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    // An existing folder of mode 0755 leaves 0055 under the mask, so it is narrowed to 0700.
    return (status.st_mode & 0077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

bool writeWhole(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked; the loop goes on from where it stopped.
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside the old, synced, then given the old one's name.
bool replaceFile(const QString& path, const std::string& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    const int descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return false;
    // Synced before the rename, so that the final name is not given to contents that have yet to
    // reach the disk.
    const bool written = writeWhole(descriptor, bytes) && ::fsync(descriptor) == 0;
    // Kept out of the condition below so that the descriptor is closed even after a failed write.
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(temporary.constData(), target.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

}  // namespace

QString WorksheetRecovery::defaultFolder()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // Only an absolute path counts.
    if (!QDir::isAbsolutePath(stateHome))
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    return stateHome + QStringLiteral("/matrices");
}

WorksheetRecovery::WorksheetRecovery(const QString& folder, const CellAccess& cells, const Worksheet& sheet,
                                     QObject* parent)
    : QObject(parent), cells_(cells), sheet_(sheet), path_(folder + QStringLiteral("/worksheet")),
      lock_(folder + QStringLiteral("/worksheet.lock"))
{
    // The order matters: the lock file lies in the folder, which must exist first. A zero timeout
    // means that a second window does not wait for the lock.
    keeping_ = makePrivateFolder(folder) && lock_.tryLock(0);
    timer_.setSingleShot(true);
    timer_.setInterval(kWriteInterval);
    connect(&timer_, &QTimer::timeout, this, &WorksheetRecovery::write);
}

// Reads without removing: the file stays until forget(), end() or the next write.
std::optional<WorksheetState> WorksheetRecovery::left() const
{
    if (!keeping_)
        return std::nullopt;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    try {
        const QByteArray saved = file.readAll();
        return readSavedWorksheet(std::string_view(saved.constData(), static_cast<std::size_t>(saved.size())));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void WorksheetRecovery::changed()
{
    // A running timer is not restarted, so steady changes cannot keep putting the write off.
    if (keeping_ && !timer_.isActive())
        timer_.start();
}

void WorksheetRecovery::forget()
{
    if (keeping_)
        QFile::remove(path_);
}

void WorksheetRecovery::end()
{
    if (!keeping_)
        return;
    // Stopped first, as a pending timeout would write the file again after its removal.
    timer_.stop();
    QFile::remove(path_);
    keeping_ = false;
}

// Memory that runs out costs this write alone: the next change tries again.
void WorksheetRecovery::write()
{
    try {
        // The result is ignored: a failed write leaves the previous file in place, and nothing is
        // retried before the next changed().
        replaceFile(path_, savedWorksheet(cells_, sheet_));
    } catch (const std::bad_alloc&) {
    }
}

bool offerRecovery(QWidget* window, const QString& applicationTitle)
{
    QMessageBox box(QMessageBox::Question, applicationTitle,
                    QString::fromUtf8("Le programme ne s'est pas terminé normalement la dernière fois.\n"
                                      "Reprendre la feuille de calcul telle qu'elle était alors ?"),
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace matrices
