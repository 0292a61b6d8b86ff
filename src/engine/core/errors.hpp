#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace mornetta {

// The general error, and the base of every other one.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ArgumentException : public Exception {
 public:
  explicit ArgumentException(const std::string& message, std::string paramName = {})
      : Exception(message), _paramName(std::move(paramName)) {}

  const std::string& ParamName() const { return _paramName; }

 private:
  std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(const std::string& paramName, const std::string& message = {})
      : ArgumentException(message.empty() ? "'" + paramName + "' is missing." : message, paramName) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(const std::string& paramName, const std::string& message = {})
      : ArgumentException(message.empty() ? "'" + paramName + "' is out of range." : message, paramName) {}
};

class InvalidOperationException : public Exception {
 public:
  using Exception::Exception;
};

class NotSupportedException : public Exception {
 public:
  using Exception::Exception;
};

class KeyNotFoundException : public Exception {
 public:
  using Exception::Exception;
};

class FormatException : public Exception {
 public:
  using Exception::Exception;
};

class IoException : public Exception {
 public:
  using Exception::Exception;
};

// A file that was refused unread, for what it is rather than for a failure of the disk: it is larger than the reader
// takes, or no regular file. Reading it again gives the same.
class FileRefusedException : public IoException {
 public:
  using IoException::IoException;
};

// An object was used that was never set, or is gone.
class MissingReferenceException : public Exception {
 public:
  using Exception::Exception;
};

// Unwinds a routine whose wait was cancelled. It is no failure, so `catch (const std::exception&)` lets it pass.
struct OperationCanceled {};

}  // namespace mornetta
