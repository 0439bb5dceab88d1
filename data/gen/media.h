// The media the program ships, drawn and synthesised at build time: welcome, exit and answer
// sounds, the splash picture, the window icon and the toolbar pictures.
#pragma once

#include <QString>
#include <QStringList>

class QByteArray;
class QImage;

namespace gen {

// Each writer puts its files into `dir` and returns the names written, or an empty list with
// `error` set when a file could not be written.
QStringList writeSounds(const QString &dir, QString *error);
QStringList writePictures(const QString &dir, QString *error);
QStringList writeToolbarPictures(const QString &dir, QString *error);
// The ordering activity's portrait cards and intro pictures.
QStringList writeOrderingPictures(const QString &dir, QString *error);
// The church-history pictures of places, events and persons, and the review's icon.
QStringList writeHistoryPictures(const QString &dir, QString *error);
// The matching game's fifty pictures, "Match01.png" to "Match50.png".
QStringList writeMatchingPictures(const QString &dir, QString *error);
// The scripture question window's icons of the Standard Works, the New Testament and the
// discussion scriptures.
QStringList writeScriptureIcons(const QString &dir, QString *error);

// Writes `bytes` as the whole of the file at `path`, replacing it only once every byte is written;
// false, with `error` set, when it cannot.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error);

// Writes `picture` as a PNG file with its rows unfiltered and its pixels stored, not compressed
// (stored_png.cpp says why); false, with `error` set, when the file cannot be written.
bool writeStoredPng(const QImage &picture, const QString &path, QString *error);

} // namespace gen
