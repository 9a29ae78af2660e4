#pragma once

#include <string>

class pimContact;
class pimEvent;
class pimObject;

/// One record as one line of JSON: its kind and every field that holds something, by the model's
/// names, with each kind of number, e-mail and address given by its name. Empty fields are left
/// out, so that two records compare field by field and a line stays readable. The caller holds
/// the store lock.
namespace translate {

std::string ContactJson(const pimContact& contact);
std::string EventJson(const pimEvent& event);
/// Either of the two, after the record's kind.
std::string RecordJson(const pimObject& record, unsigned kind);

} // namespace translate
