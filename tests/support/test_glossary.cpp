/*
 * Reads the glossary file named by RESOTRON_GLOSSARY into a map from first column to second.
 */
#include "tests/support/test_glossary.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace resotron {

QMap<QString, QString> Glossary()
{
    QMap<QString, QString> glossary;
    QFile file(QStringLiteral(RESOTRON_GLOSSARY));
    // A missing or unreadable file gives an empty map.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return glossary;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QStringList columns = in.readLine().split(QLatin1Char('\t'));
        // Lines without exactly one tab are skipped; a repeated key keeps its last value.
        if (columns.size() == 2)
            glossary.insert(columns[0], columns[1]);
    }
    return glossary;
}

} // namespace resotron
