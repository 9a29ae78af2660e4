#pragma once

class pimContact;

/// Gives each further number, e-mail address or address of a kind that the contact holds already
/// a kind of the same type that it does not use yet, in the order of the user's list, so that
/// none is hidden behind another while a kind is free. What finds no free kind keeps its own.
/// Needs the store lock.
void SpreadKinds(pimContact& contact);
