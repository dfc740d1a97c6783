// The error type of the program: every error it throws carries a text for the person who reads it.
#pragma once

#include <QString>

#include <stdexcept>

namespace kd {

class Error : public std::runtime_error {
public:
    // what() is text in UTF-8.
    explicit Error(const QString& text);
    // An error about a named thing: what() is the whole message, Text() the system's error text
    // that a coded message shows as its detail.
    Error(const QString& message, const QString& text);

    QString Text() const { return text_; }

private:
    QString text_;
};

}  // namespace kd
