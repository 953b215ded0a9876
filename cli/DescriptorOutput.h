#pragma once

#include <array>
#include <streambuf>

namespace kalivo::cli {

// Standard output written with the system's own writes, so that a write that fails (a full disk,
// a pipe whose reader has gone) is kept with its reason instead of passing unnoticed.
class TDescriptorOutput : public std::streambuf {
public:
    explicit TDescriptorOutput(int descriptor) : descriptor_(descriptor) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

    // The system's error number of the first write that failed; 0 while every write went out.
    [[nodiscard]] int Failure() const { return failure_; }

protected:
    int_type overflow(int_type character) override;
    int sync() override;

private:
    [[nodiscard]] bool WriteBuffered();

    int descriptor_;
    int failure_ = 0;
    std::array<char, 1 << 14> buffer_{};
};

} // namespace kalivo::cli
