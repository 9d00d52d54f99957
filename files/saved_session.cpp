#include "files/saved_session.h"

#include <QLocale>
#include <QVariant>
#include <optional>
#include <string>
#include <vector>

#include "core/number_syntax.h"
#include "core/parameter_catalogue.h"
#include "core/parameter_table.h"
#include "core/system_table.h"
#include "files/run_choices.h"

namespace resotron {

namespace {

const QString kSystemKey = QStringLiteral("session/system");
const QString kParameterGroup = QStringLiteral("session/parameters/");
const QString kStepKey = QStringLiteral("session/step");
const QString kTotalTimeKey = QStringLiteral("session/totalTime");
const QString kDiagramKey = QStringLiteral("session/diagram");
const QString kSpeedKey = QStringLiteral("session/playbackSpeed");

QString ParameterKey(const char* name) { return kParameterGroup + QLatin1String(name); }

QString NumberText(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// A value's text: an .ini file gives strings, other stores numbers. Lists,
// maps and byte arrays are not a number's text.
std::optional<QString> TextOf(const QSettings& store, const QString& key)
{
    const QVariant value = store.value(key);
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toString().trimmed();
    default:
        return std::nullopt;
    }
}

std::optional<int> WholeOf(const QSettings& store, const QString& key)
{
    const std::optional<QString> text = TextOf(store, key);
    bool ok = false;
    const int value = text ? text->toInt(&ok) : 0;
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A number in the form's syntax, as typed into a field.
std::optional<double> NumberOf(const QSettings& store, const QString& key)
{
    const std::optional<QString> text = TextOf(store, key);
    if (!text)
        return std::nullopt;
    const std::string utf8 = text->toStdString();
    if (!IsValidNumber(utf8))
        return std::nullopt;
    return FieldValue(utf8);
}

// Whether some form accepts the value into its field for `member`: the
// values are shared between the forms, each with its own range.
bool SomeFormAccepts(double Parameters::*member, double value)
{
    for (const SystemDescription& system : Systems())
        for (const FieldRule& field : FormFields(system.type))
            if (field.member == member && value >= field.minimum && value <= field.maximum)
                return true;
    return false;
}

Parameters ReadParameters(const QSettings& store, const Parameters& defaults)
{
    Parameters parameters = defaults;
    for (const ParameterEntry& name : ParameterCatalogue()) {
        const std::optional<double> value = NumberOf(store, ParameterKey(name.fileKey));
        if (value && SomeFormAccepts(name.member, *value))
            parameters.*name.member = *value;
    }
    return parameters;
}

// Puts back the defaults of whatever the system's form refuses, one failure
// at a time, until the form accepts all of it.
void FitToForm(SystemType system, Parameters& parameters, const Parameters& defaults)
{
    for (;;) {
        const ValidationResult checked = ValidateFieldTexts(
            system, [&](double Parameters::*member) { return NumberText(parameters.*member).toStdString(); });
        if (checked.ok)
            return;
        // A field out of range, or the position and velocity of the zero check.
        std::vector<double Parameters::*> failing{checked.member};
        if (!checked.member)
            for (const CheckEntry& entry : CheckOrder(system))
                if (entry.zeroCheck)
                    failing = {entry.position, entry.velocity};
        bool restored = false;
        for (const auto member : failing) {
            if (member && parameters.*member != defaults.*member) {
                parameters.*member = defaults.*member;
                restored = true;
            }
        }
        if (!restored)
            return; // the defaults themselves fail: nothing better to offer
    }
}

} // namespace

void WriteSavedSession(QSettings& store, const SavedSession& session)
{
    store.setValue(kSystemKey, static_cast<int>(session.settings.system));
    for (const ParameterEntry& name : ParameterCatalogue())
        store.setValue(ParameterKey(name.fileKey), NumberText(session.parameters.*name.member));
    store.setValue(kStepKey, NumberText(session.settings.step));
    store.setValue(kTotalTimeKey, NumberText(session.settings.totalTime));
    store.setValue(kDiagramKey, static_cast<int>(session.settings.diagram));
    store.setValue(kSpeedKey, session.playbackSpeed);
}

SavedSession ReadSavedSession(const QSettings& store, const SavedSession& defaults, int speedCount)
{
    SavedSession session = defaults;
    RunSettings& settings = session.settings;

    if (const std::optional<int> system = WholeOf(store, kSystemKey);
        system && (*system == 0 || Describe(static_cast<SystemType>(*system)).type != SystemType::None))
        settings.system = static_cast<SystemType>(*system);
    if (const std::optional<double> step = NumberOf(store, kStepKey); step && IsOfferedStep(*step))
        settings.step = *step;
    if (const std::optional<int> seconds = WholeOf(store, kTotalTimeKey); seconds && IsOfferedTotalTime(*seconds))
        settings.totalTime = *seconds;
    if (const std::optional<int> diagram = WholeOf(store, kDiagramKey);
        diagram && *diagram >= static_cast<int>(DiagramKind::Amplitude) &&
        *diagram <= static_cast<int>(DiagramKind::PhasePortrait))
        settings.diagram = static_cast<DiagramKind>(*diagram);
    // A system shows a diagram it offers, as the window does.
    const SystemDescription& system = Describe(settings.system);
    if (!system.diagrams.empty() && !system.Offers(settings.diagram))
        settings.diagram = system.Offers(defaults.settings.diagram) ? defaults.settings.diagram : system.diagrams.front();
    if (const std::optional<int> speed = WholeOf(store, kSpeedKey); speed && *speed >= 0 && *speed < speedCount)
        session.playbackSpeed = *speed;

    session.parameters = ReadParameters(store, defaults.parameters);
    FitToForm(settings.system, session.parameters, defaults.parameters);
    return session;
}

} // namespace resotron
