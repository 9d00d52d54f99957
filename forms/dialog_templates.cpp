#include "dialog_template.h"

#include "system_table.h"

// Row positions: the fields of a box are spread evenly inside it; titled
// boxes start below their title. Labels share the field's row and name the
// unit of the value. A field is wide enough for nine significant digits
// ("1.41421356"). A form's title is its system's name, as the menu and the
// status prompt give it, centred.

namespace {

const char* NameOf(SystemType system) { return Describe(system).name; }

constexpr int kLabelX = 37;
constexpr int kFieldX = 148;
constexpr int kFieldWidth = 52;

} // namespace

const DialogTemplate& StartPromptTemplate()
{
    static const DialogTemplate prompt{
        103, 240, 200,
        {{"Для начала работы с программой", 63, 31, false}, {"выберите тип системы", 83, 44, false}},
        {{"", 4, 14, 231, 54, 0, 0, 0, 0, 0, {}}},
        {}};
    return prompt;
}

const DialogTemplate* ParameterTemplate(SystemType system)
{
    static const DialogTemplate freeOscillator{
        131, 240, 200,
        {{NameOf(SystemType::Free), 30, 7, true}},
        {{"", 25, 26, 187, 86, kLabelX, kFieldX, kFieldWidth, 35, 18,
          {{"Масса груза, кг", 1003},
           {"Жесткость пружины, Н/м", 1004},
           {"Начальное положение, м", 1005},
           {"Начальная скорость, м/с", 1006}}}},
        {1003, 1004, 1005, 1006}};
    static const DialogTemplate damped{
        133, 240, 200,
        {{NameOf(SystemType::Damped), 46, 7, true}},
        {{"", 25, 26, 187, 104, kLabelX, kFieldX, kFieldWidth, 35, 18,
          {{"Масса груза, кг", 1013},
           {"Жесткость пружины, Н/м", 1014},
           {"Коэффициент трения, Н·с/м", 1017},
           {"Начальное положение, м", 1015},
           {"Начальная скорость, м/с", 1016}}}},
        {1013, 1014, 1015, 1016, 1017}};
    static const DialogTemplate driven{
        132, 240, 200,
        {{NameOf(SystemType::Driven), 21, 7, true}},
        {{"", 25, 26, 187, 128, kLabelX, kFieldX, kFieldWidth, 35, 19,
          {{"Масса груза, кг", 1009},
           {"Жесткость пружины, Н/м", 1010},
           {"Начальное положение, м", 1011},
           {"Начальная скорость, м/с", 1012},
           {"Внешняя сила, Н", 1007},
           {"Частота воздействия, рад/с", 1008}}}},
        {1009, 1010, 1012, 1007, 1008, 1011}};
    static const DialogTemplate drivenDamped{
        157, 240, 212,
        {{NameOf(SystemType::DrivenDamped), 27, 7, true}},
        {{"", 25, 26, 187, 144, kLabelX, kFieldX, kFieldWidth, 37, 18,
          {{"Масса груза, кг", 1027},
           {"Жесткость пружины, Н/м", 1028},
           {"Коэффициент трения, Н·с/м", 1033},
           {"Начальное положение, м", 1029},
           {"Начальная скорость, м/с", 1030},
           {"Внешняя сила, Н", 1031},
           {"Частота воздействия, рад/с", 1032}}}},
        {1027, 1028, 1029, 1030, 1031, 1032, 1033}};
    // Twelve fields with their units do not fit side by side: the damper's
    // box stands under the load's.
    static const DialogTemplate dynamicDamper{
        139, 240, 228,
        {{NameOf(SystemType::DynamicDamper), 58, 5, true}},
        {{"Параметры груза", 25, 16, 187, 117, kLabelX, kFieldX, kFieldWidth, 26, 15,
          {{"Масса груза, кг", 1019},
           {"Жесткость пружины, Н/м", 1020},
           {"Коэффициент трения, Н·с/м", 1013},
           {"Начальное положение, м", 1021},
           {"Начальная скорость, м/с", 1022},
           {"Внешняя сила, Н", 1023},
           {"Частота воздействия, рад/с", 1024}}},
         {"Параметры демпфера", 25, 136, 187, 88, kLabelX, kFieldX, kFieldWidth, 146, 15,
          {{"Масса демпфера, кг", 1025},
           {"Жесткость пружины, Н/м", 1026},
           {"Коэффициент трения, Н·с/м", 1038},
           {"Начальное положение, м", 1027},
           {"Начальная скорость, м/с", 1028}}}},
        {1019, 1020, 1021, 1022, 1023, 1024, 1013, 1025, 1026, 1027, 1028, 1038}};
    switch (system) {
    case SystemType::Free: return &freeOscillator;
    case SystemType::Damped: return &damped;
    case SystemType::Driven: return &driven;
    case SystemType::DrivenDamped: return &drivenDamped;
    case SystemType::DynamicDamper: return &dynamicDamper;
    case SystemType::None: break;
    }
    return nullptr;
}
