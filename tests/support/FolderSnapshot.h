#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// Every file and folder below a folder with its bytes (a folder's are null), so that a check after
// a fault sees a changed byte, a file left behind or a file gone.
using TFolderSnapshot = QMap<QString, QByteArray>;

[[nodiscard]] inline TFolderSnapshot SnapshotOf(const QString& folder)
{
    TFolderSnapshot snapshot;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        QByteArray bytes;
        if (entries.fileInfo().isFile()) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                // Gone since it was listed: a lock file that a killed run's system let go at last.
                if (!QFile::exists(path))
                    continue;
                qFatal("cannot read %s", qPrintable(path));
            }
            bytes = file.readAll();
        }
        snapshot.insert(path.mid(folder.size()), bytes);
    }
    return snapshot;
}
