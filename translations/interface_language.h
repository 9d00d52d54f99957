#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QTranslator;

namespace resotron {

// The core's texts in the installed language: the lookup the Qt-free core
// takes for the texts it marks.
std::string TranslatedText(const char* context, const char* source);

// The languages of the interface. Russian is the language the texts are
// written in; English comes from the program's translation.
enum class InterfaceLanguage { Russian, English };

// Russian for a Russian locale, English for every other.
InterfaceLanguage LanguageOfLocale(const QLocale& locale);
// "ru" or "en": the remembered setting and the help pages' folder.
QString LanguageCode(InterfaceLanguage language);
// The language of a code; false for an unknown code.
bool LanguageOfCode(const QString& code, InterfaceLanguage& language);

// The translators of one language, the program's own and Qt's, installed in
// the application while this object lives. Installing another language
// replaces them; widgets hear QEvent::LanguageChange.
class InstalledTranslation {
public:
    InstalledTranslation();
    ~InstalledTranslation();
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    // False when the program's own translation of the language is missing
    // (the texts then stay Russian); Qt's own translation is optional.
    bool Install(InterfaceLanguage language);
    InterfaceLanguage Language() const { return m_language; }
    // True when Qt's own texts (standard buttons, key names) follow the language.
    bool QtTextsTranslated() const { return m_qtTextsTranslated; }

private:
    void Remove();

    InterfaceLanguage m_language = InterfaceLanguage::Russian;
    bool m_qtTextsTranslated = false;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace resotron
