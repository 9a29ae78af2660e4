#pragma once

#include "platform/storage/StorageDefs.h"

#include <string>

inline constexpr char kFolderType[] = "application/x-vnd.Be-directory";
inline constexpr char kVolumeType[] = "application/x-vnd.Be-volume";
inline constexpr char kProgramType[] = "application/x-vnd.Be-elfexecutable";
inline constexpr char kLinkType[] = "inode/symlink";
inline constexpr char kUnknownFileType[] = "application/octet-stream";
inline constexpr char kPersonType[] = "application/x-person";
inline constexpr char kDataFileType[] = "text/x-TidewaterPlanner";
inline constexpr char kPlainTextType[] = "text/plain";
inline constexpr char kHtmlType[] = "text/html";
inline constexpr char kXmlType[] = "text/xml";
inline constexpr char kVcardType[] = "text/x-vcard";
inline constexpr char kVcalendarType[] = "text/x-vcalendar";
inline constexpr char kLdifType[] = "text/x-ldif";
inline constexpr char kMailType[] = "text/x-email";

inline constexpr char kFileTypeAttribute[] = "type";

/// The SQLite application id that marks a data file: "TWPD".
constexpr uint32 kDataFileApplicationId = 0x54575044;

/// The stored type, else the guessed one. Empty when there is no such entry.
std::string FileTypeOf(const char* path);

/// The type that name and content suggest. This opens and closes the file, which drops the
/// record locks that the calling process holds on it.
std::string GuessFileType(const char* path);

/// Stores the guessed type of a file, or of every file below a folder. A stored type stays
/// when nothing can be guessed, as for a person file, which is empty.
status_t UpdateFileType(const char* path);
