// Where each setting lives: file, record length and record number of the five settings files.
#pragma once

#include "platform/files/record_file.h"

namespace records {

struct Record {
    const char *file;
    int length;
    int number;

    files::RecordFile open() const { return files::RecordFile(QString::fromLatin1(file), length); }
    QString readString(bool *ok = nullptr) const { return open().readString(number, ok); }
    qint16 readInteger(bool *ok = nullptr) const { return open().readInteger(number, ok); }
    QVariant readVariant(bool *ok = nullptr) const { return open().readVariant(number, ok); }
    bool write(const QString &value) const { return open().writeString(number, value); }
    bool writeInteger(qint16 value) const { return open().writeInteger(number, value); }
    bool writeVariant(const QVariant &value) const { return open().writeVariant(number, value); }
    // The record with a text, to be written with others of its file in one save of it.
    files::RecordFile::Change change(const QString &value) const
    {
        return {number, files::RecordFile::stringRecord(value, length)};
    }
};

constexpr const char *GColor1File = "GColor1.Fil";
constexpr const char *GColor2File = "GColor2.Fil";
constexpr const char *GColor3File = "GColor3.Fil";
constexpr const char *HINV3File = "HINV3.Fil";
constexpr const char *QNV2File = "QNV2.BMP";

constexpr Record gcolor1(int n) { return {GColor1File, 20, n}; }
constexpr Record gcolor2(int n) { return {GColor2File, 20, n}; }
constexpr Record gcolor3(int n) { return {GColor3File, 20, n}; }
constexpr Record hinv3(int n) { return {HINV3File, 10, n}; }
constexpr Record qnv2(int n) { return {QNV2File, 20, n}; }

// The main window's settings.
constexpr Record DisplayModeRecord = gcolor3(35);        // "Yes" smaller display, "No" full screen
constexpr Record BackgroundRecord = hinv3(3);            // colour number, "Def" or a wallpaper name
constexpr Record SideToolbarsRecord = hinv3(10);         // 88 removed, 0 shown (written only)
constexpr Record TopToolbarRecord = gcolor1(85);         // "OFF" removed, empty shown
constexpr Record CorrectSoundRecord = qnv2(3);
constexpr Record IncorrectSoundRecord = qnv2(4);
constexpr Record WelcomeExitSoundsRecord = qnv2(6);      // "Yes" or "No"

} // namespace records
