// Fixed-length record files: the five settings files keep their values in records of L bytes,
// numbered from 1. Record n holds the bytes (n - 1) * L to n * L - 1. A value is
//   String:  16-bit little-endian count c (at most L - 2), then c bytes of cp1252 text;
//   Integer: 16-bit signed little-endian number;
//   Variant: 16-bit little-endian tag, then tag 0 nothing (empty), tag 3 a 32-bit signed
//            little-endian number, tag 8 a String (at most L - 4 bytes of text).
// The bytes after the value up to the end of the record are written as zeros and ignored when
// read.
//
// Every call opens the file (creating it empty when it is missing, for reads as for writes),
// does its one operation and closes it again; no file stays open between calls. What a read
// found is kept, and later reads take it from there while the file on the disk is the same file
// of the same size and change times, and its last change lay two seconds or more before the read
// that kept it (a change in the same tick of the file system's clock could leave the times as
// they were). Every save through the save path forgets what was kept. Only a regular
// file is ever opened (a link to one is followed): a pipe, device or folder of the same name is
// never opened (the open would wait for good on a pipe), reads as a file that cannot be opened,
// and is never written.
#pragma once

#include "platform/files/save_file.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace files {

// Removes what saves cut off between their temporary file and the rename left in the program
// folder (and nothing else). Returns how many it removed.
int removeLeftoverTemporaries();

// Forgets what the reads kept of the settings files (the save path calls it after every file it
// writes).
void forgetKeptRecords();

class RecordFile {
public:
    // `bareName` is found in the program folder in any letter case; a name with a folder part
    // fails every call like a file that cannot be opened. A record length outside 2..32767 fails
    // every call too.
    RecordFile(const QString &bareName, int recordLength);

    QString name() const { return name_; }
    int recordLength() const { return length_; }

    // A record beyond the end of the file, or never written, reads as the empty value (empty
    // text, 0, an invalid QVariant) with *ok true. A record that cannot be a value of the type (a
    // count longer than the record, a value cut off by the end of the file, a variant tag other
    // than 0, 3 or 8), a record number below 1 or a file that cannot be opened give the empty
    // value with *ok false. Nothing beyond the record is ever read.
    QString readString(int record, bool *ok = nullptr) const;
    qint16 readInteger(int record, bool *ok = nullptr) const;
    // Tag 0 gives an invalid QVariant, tag 3 a QVariant holding an int, tag 8 a QString.
    QVariant readVariant(int record, bool *ok = nullptr) const;

    // Writes save the whole file with the new record through the one save path (save_file.h).
    // On any failure they return false, tell the save-failure handler, and the old file stays
    // byte for byte as it was. Writing past the end extends the file with zero bytes. A text longer than the record allows (more than
    // L - 2 bytes; for a variant more than L - 4) is refused.
    bool writeString(int record, const QString &value);
    bool writeInteger(int record, qint16 value);
    // An invalid QVariant is stored as tag 0, a text as tag 8, a whole number that fits 32 bits
    // as tag 3; anything else (fractions, booleans, other types) is refused.
    bool writeVariant(int record, const QVariant &value);

    // A record and what to store in it (as stringRecord, integerRecord or variantRecord give it).
    struct Change {
        int record;
        QByteArray value;
    };
    // Several records written in one save of the file: after a failure, or a kill at any point,
    // the file holds them all as they were or all new, never some of each. A value refused (as
    // the single writes refuse it) is left out, its record keeping what it held, and the others
    // are written. False when any was refused or the save failed.
    bool writeRecords(const QList<Change> &changes);

    // The same rules on bytes held in memory. `rec` is what the file holds of a record: at most
    // L bytes, fewer where the file ends inside it, none beyond its end.
    static QString stringFromRecord(const QByteArray &rec, int length, bool *ok = nullptr);
    static qint16 integerFromRecord(const QByteArray &rec, bool *ok = nullptr);
    static QVariant variantFromRecord(const QByteArray &rec, int length, bool *ok = nullptr);
    // What a write stores before the zeros that fill the record; a null array for a value that
    // is refused.
    static QByteArray stringRecord(const QString &value, int length);
    static QByteArray integerRecord(qint16 value);
    static QByteArray variantRecord(const QVariant &value, int length);
    // Record `record` (from 1) of a whole file's bytes, and the file with it replaced by `value`
    // (at most L bytes) padded with zeros, extended with zeros when it is shorter.
    static QByteArray recordOf(const QByteArray &file, int length, int record);
    static QByteArray withRecord(const QByteArray &file, int length, int record, const QByteArray &value);

    // No settings file grows past this size; a write that would is refused, and a longer file
    // is not loaded for rewriting.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // How many times a settings file has been read whole for the reads, in all.
    static int filesRead();

private:
    bool valid() const;
    // Opens the file (creating it when missing) and reads what there is of record `record`:
    // at most L bytes, fewer when the file ends inside it.
    bool readRecord(int record, QByteArray *bytes) const;
    // Creates the file when missing; then stores each value that is not null (zero-padded to L)
    // as its record, all in one save.
    bool writeRecord(int record, const QByteArray &value) const;
    bool writeChanges(const QList<Change> &changes) const;

    QString name_;
    int length_;
};

} // namespace files
