#pragma once

// Record kinds, notify codes and the database server's protocol. Kinds and notify codes are stored
// in data files, so none of them may change. The protocol is described in docs/data-file.md.

#include "platform/support/Types.h"

constexpr uint32 KIND_CONTACT = 'pctk';
constexpr uint32 KIND_EVENT = 'pevt';
constexpr uint32 KIND_PRINT_SETTINGS = 'prns';
constexpr uint32 KIND_PRINT_LAYOUT = 'prnl';
constexpr uint32 KIND_HANDHELD_SYNC = 'palm';

// A settings object's notify code is also the kind of its record.
constexpr uint32 NOTIFY_CONTACTS = 'ncnt';
constexpr uint32 NOTIFY_EVENTS = 'nevt';
constexpr uint32 NOTIFY_GENERAL = 'ngen';
constexpr uint32 NOTIFY_DATE = 'ndat';
constexpr uint32 NOTIFY_TIME = 'ntme';
constexpr uint32 NOTIFY_NUMERIC = 'nnum';
constexpr uint32 NOTIFY_PRIORITY = 'npri';
constexpr uint32 NOTIFY_MODEM = 'nmdl';
constexpr uint32 NOTIFY_PHONE_FORMAT = 'nphf';
constexpr uint32 NOTIFY_EMAILER = 'neml';
constexpr uint32 NOTIFY_CALENDAR = 'ncal';
constexpr uint32 NOTIFY_DAILY = 'ndcl';
constexpr uint32 NOTIFY_CONTACT = 'ncnd';
constexpr uint32 NOTIFY_ADDRESS = 'nadr';
constexpr uint32 NOTIFY_COMPANY = 'ncom';
constexpr uint32 NOTIFY_CITY = 'ncit';
constexpr uint32 NOTIFY_STATE = 'nsta';
constexpr uint32 NOTIFY_COUNTRY = 'ncty';
constexpr uint32 NOTIFY_MAP = 'nmap';
constexpr uint32 NOTIFY_PREFIX = 'nnpr';
constexpr uint32 NOTIFY_SUFFIX = 'nnsx';
constexpr uint32 NOTIFY_EMAIL_ACCOUNTS = 'neac';
constexpr uint32 NOTIFY_PHONE_LOCALE = 'nphl';
constexpr uint32 NOTIFY_NOTES = 'nnty';
constexpr uint32 NOTIFY_CONTACT_FORMAT = 'ncft';
constexpr uint32 NOTIFY_LAYOUTS = 'nlyt';
constexpr uint32 NOTIFY_GROUPS = 'ngrp';
constexpr uint32 NOTIFY_CATEGORY = 'ncat';
constexpr uint32 NOTIFY_EVENT_DEFAULTS = 'nevd';
constexpr uint32 NOTIFY_REPEAT = 'nrpt';
constexpr uint32 NOTIFY_SNOOZE = 'nsnz';
constexpr uint32 NOTIFY_EVENT_FILTERS = 'nefc';
constexpr uint32 NOTIFY_LOCATIONS = 'nevl';
constexpr uint32 NOTIFY_TRANSLATOR = 'ntrn';
constexpr uint32 NOTIFY_DIALED = 'ndln';
constexpr uint32 NOTIFY_PROPERTY = 'nprp';

// To the store looper, and the "action" of a master list's notification.
constexpr uint32 MSG_SAVE_RECORDS = 'psav';
constexpr uint32 MSG_DELETE_RECORD = 'pdel';

// Requests to the database server.
constexpr uint32 DB_SUBSCRIBE = 'pdsu';
constexpr uint32 DB_UNSUBSCRIBE = 'pdus';
constexpr uint32 DB_OPEN = 'pdop';
/// The outcome of the checks of the file opened last, once they are done.
constexpr uint32 DB_OPENED = 'pdok';
constexpr uint32 DB_CLOSE = 'pdcl';
constexpr uint32 DB_STORE = 'pdsr';
constexpr uint32 DB_REMOVE = 'pdrm';
constexpr uint32 DB_COMMIT = 'pdcm';
constexpr uint32 DB_SUSPEND_NOTIFY = 'pdsn';
constexpr uint32 DB_RESUME_NOTIFY = 'pdrn';
constexpr uint32 DB_STATS = 'pdst';
constexpr uint32 DB_OBTAIN = 'pdob';
constexpr uint32 DB_DEFRAGMENT = 'pddf';
constexpr uint32 DB_GET_PATH = 'pdgp';
constexpr uint32 DB_COPY_TO = 'pdcp';

/// From the server. Its "action" is `DB_STORE`, `DB_REMOVE` or one of the three below. A store or
/// removal has "own" true when the receiving program asked for it itself.
constexpr uint32 MSG_DB_NOTIFICATION = 'pdno';
constexpr uint32 DB_MOVED = 'pdmv';
/// A change did not reach the disk: "status" says why, and "request" what was asked. From the
/// server, "waiting" is true when the changes wait in it, to be saved once they can be.
constexpr uint32 DB_FAILED = 'pdfl';
/// From the server, after a `DB_FAILED` that left changes waiting: they are all in the file now.
constexpr uint32 DB_SAVED = 'pdsv';

/// The "status" for a record that the file does not hold, or a position past the last of its kind.
/// Every other status but `B_OK` is a failure and says nothing about the record.
constexpr status_t DB_NOT_HELD = 1;
constexpr status_t DB_NO_FILE = 2;
constexpr status_t DB_NOT_A_DATA_FILE = 3;
constexpr status_t DB_DAMAGED = 4;
constexpr status_t DB_TOO_NEW = 5;
/// The open file was deleted or replaced by another program.
constexpr status_t DB_FILE_GONE = 6;
/// Another server, of this user or another, holds the file; or another program writes it here.
constexpr status_t DB_IN_USE = 7;
/// A journal lies beside the file that rolling back could not bring it back to a committed state.
constexpr status_t DB_STRAY_JOURNAL = 8;
/// The name is that of another data file's journal, or a journal of some other file lies beside it.
constexpr status_t DB_NAME_TAKEN = 9;
/// Made by the client, never sent: the server could not be started, since the folder where the
/// programs find each other is full.
constexpr status_t DB_RUNTIME_FULL = 100;
/// Made by the client, never sent: the server could not be started, since something other than a
/// file, such as a pipe or a folder, lies where it would register in that folder.
constexpr status_t DB_RUNTIME_BLOCKED = 101;
