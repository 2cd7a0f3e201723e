#pragma once

// Errors the framework raises to its callers for the operations that raise one. Most failures are
// logged and answered with a neutral value instead; these are the exceptions.

#include <stdexcept>

namespace framework {

// An operation or value that is not implemented.
class NotImplementedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// A value that cannot be used.
class ArgumentError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace framework
