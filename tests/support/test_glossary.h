#pragma once

#include <QMap>
#include <QString>

namespace resotron {

// Russian → English interface texts, as the English lab guide names them
// (res/help/en/glossary.tsv): the oracle of the translation tests.
QMap<QString, QString> Glossary();

} // namespace resotron
