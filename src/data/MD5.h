// MD5 message digest (RFC 1321) of a text, given as 32 upper-case hexadecimal digits.
// The text is digested as its code page 1250 bytes, up to the first zero byte.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

struct MD5_CTX {
    uint32_t state[4];          // chaining values A, B, C, D
    uint32_t count[2];          // bit count modulo 2^64, low word first
    unsigned char buffer[64];   // partial input block
};

void MD5Init(MD5_CTX* ctx);
void MD5Update(MD5_CTX* ctx, const unsigned char* input, unsigned int length);
// Pads, appends the bit count, writes the digest and wipes the state.
void MD5Final(unsigned char digest[16], MD5_CTX* ctx);

class TMD5 {
public:
    QString InputString;
    QString OutputString;       // digest of the last computation; empty until the first

    QString GetInputString() const { return InputString; }
    void SetInputString(const QString& s) { InputString = s; }

    // Digests InputString.
    void HashString();
    // Digests the bytes before the first zero byte.
    void MDString(const char* tekst);
};

// Code page 1250 bytes of a text; characters outside the code page become "?".
QByteArray NaCP1250(const QString& tekst);
