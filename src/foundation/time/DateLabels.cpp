#include "foundation/time/DateLabels.h"

namespace {

constexpr const char* kLanguageNames[kLabelLanguageCount] = {
    "English", "French",    "German",  "Spanish", "Japanese", "Portuguese",
    "Italian", "Norwegian", "Swedish", "Danish",  "Dutch",    "Finish"};

constexpr std::string_view month_labels[kLabelLanguageCount][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre",
     "Octobre", "Novembre", "Décembre"},
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
     "November", "Dezember"},
    {"Enero", "Febrero", "Marcha", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
     "Octubre", "Noviembre", "Diciembre"},
    {"１月", "２月", "３月", "４月", "５月", "６月", "７月", "８月", "９月", "１０月", "１１月",
     "１２月"},
    {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
     "Outubro", "Novembro", "Dezembro"},
    {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre",
     "Ottobre", "Novembre", "Dicembre"},
    {"Januar", "Februar", "Mars", "April", "Maj", "Juni", "Juli", "August", "September", "Oktober",
     "November", "Desember"},
    {"Januari", "Februari", "Mars", "April", "Maj", "Juni", "Juli", "Augusti", "September",
     "Oktober", "November", "December"},
    {"Januar", "Februar", "Marts", "April", "Maj", "Juni", "Juli", "August", "September", "Oktober",
     "November", "December"},
    {"Januari", "Februari", "Maart", "April", "Mei", "Juni", "Juli", "Augustus", "September",
     "Oktober", "November", "December"},
    {"Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu", "Kesäkuu", "Heinäkuu", "Elokuu",
     "Syyskuu", "Lokakuu", "Marraskuu", "Joulukuu"},
};

constexpr std::string_view weekday_labels[kLabelLanguageCount][7] = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"},
    {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
    {"Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira", "Quinta-feira", "Sexta-feira",
     "Sábado"},
    {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"},
    {"Søndag", "Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "Lørdag"},
    {"Söndag", "Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag"},
    {"Søndag", "Mandag", "Tirsdag", "Onsdag", "Torsdag", "Fredag", "Lørdag"},
    {"Zondag", "Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag"},
    {"Sunnuntai", "Maanantai", "Tiistai", "Keskiviikko", "Torstai", "Perjantai", "Lauantai"},
};

int32 RowOf(int32 language) {
    return language >= 0 && language < kLabelLanguageCount ? language : kEnglishLabels;
}

} // namespace

const char* LanguageName(int32 language) {
    return kLanguageNames[RowOf(language)];
}

DateLabels MonthLabels(int32 language) {
    return month_labels[RowOf(language)];
}

DateLabels WeekdayLabels(int32 language) {
    return weekday_labels[RowOf(language)];
}
