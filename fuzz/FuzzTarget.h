#pragma once

#include <memory>
#include <string>
#include <string_view>

/// One reader of outside data, set up to take any number of inputs. No input leaves anything behind
/// for the next. It needs a `PrivateHome`, and only one may exist at a time.
class FuzzTarget {
public:
    /// By the name of its folder of seeds; null for an unknown name.
    static std::unique_ptr<FuzzTarget> Make(std::string_view name);

    virtual ~FuzzTarget() = default;
    virtual void Run(const std::string& input) = 0;

protected:
    /// Ends the process as a crash would when the promise is broken.
    static void Require(bool kept, const char* promise);
};
