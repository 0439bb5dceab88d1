// The record of "NameTxt.Fil": the new president's name and the details of his sustaining (month,
// day, year and age) in one line of two quoted texts, as the New President Entry writes it and
// the ordering activity reads it.
#pragma once

#include <QByteArray>
#include <QString>

namespace arrange {

constexpr int NewPresidentFieldLength = 21;

struct NewPresidentFields {
    QString name;
    QString month;
    QString day;
    QString year;
    QString age;
};

// The details text: month, ". ", day, " ", year, "   AGE - ", age (day, year and age without
// leading blanks), the whole without leading blanks and in capitals.
QString NewPresidentDetails(const NewPresidentFields &fields);
// The name as saved: without leading blanks, in capitals.
QString newPresidentSavedName(const QString &typed);

// The line of the file for a name and details: "NAME","DETAILS" and CR LF. Delete writes it
// with two empty texts.
QByteArray newPresidentRecordBytes(const QString &name, const QString &details);

// The month, day, year and age read back from a details text. Details that do not read back (no
// "." at the fourth character or later, or a year that is not a positive number) give four empty
// fields.
NewPresidentFields splitNewPresidentDetails(const QString &details);

// Checks the fields before a save: a name must be given, and no field may hold a double
// quotation mark or a control character, which would break the line of the file. The month, day,
// year and age are not checked further. Empty when they may be saved, otherwise the message that
// says what to put right; `field` gets the index of the field to correct (0 name, 1 month, 2 day,
// 3 year, 4 age).
QString checkNewPresidentFields(const NewPresidentFields &fields, int *field);

} // namespace arrange
