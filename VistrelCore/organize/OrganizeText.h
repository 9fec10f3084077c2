#pragma once

#include "VistrelCore/privacy/PIIDetector.h"

#include <QString>

// Text routines of the organiser: cleaning suggested titles, and masking personal data and
// secret values before any text is stored, logged or put into a prompt. Never fail; safe on any
// thread.
namespace vistrel::OrganizeText {

// The kinds redaction masks: secret, card, IBAN, e-mail, phone and IP.
const PIIDetector::Kinds& redactedKinds();

// One line, trimmed of quotes, dots and dashes, single-spaced, cut at a word within `limit`
// characters when a word boundary lies in its second half.
QString clean(const QString& text, int limit);

// The text with personal data and secret values ("password: …", "token …") replaced by "•••".
QString redact(const QString& text);

// Whether the text holds personal data or a secret value, or the mask that stands for one
// already: a text built from redacted parts is as telling in its shape ("Call ••• today").
bool holdsPrivateData(const QString& text);

// At most `limit` characters of the redacted text; data that straddles the cut is masked too.
QString redactedPrefix(const QString& text, int limit);

} // namespace vistrel::OrganizeText
