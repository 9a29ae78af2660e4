#pragma once

#include <memory>
#include <utility>

/// A part of a record that most records leave empty, kept apart so that those pay only a pointer.
/// It is made when first asked for, and a copy of the record copies it whole.
template <typename Part>
class Rare {
public:
    Rare() = default;
    Rare(const Rare& other) : m_part(Copy(other)) {}
    Rare(Rare&& other) noexcept = default;
    Rare& operator=(const Rare& other) {
        if (this != &other)
            m_part = Copy(other);
        return *this;
    }
    Rare& operator=(Rare&& other) noexcept = default;
    ~Rare() = default;

    explicit operator bool() const { return m_part != nullptr; }
    Part* operator->() { return m_part.get(); }

    /// An empty part when none was made, which is never made for it.
    const Part& OrNone() const {
        static const Part none{};
        return m_part ? *m_part : none;
    }
    Part& Made() {
        if (!m_part)
            m_part = std::make_unique<Part>();
        return *m_part;
    }
    void Set(Part&& part) { m_part = std::make_unique<Part>(std::move(part)); }
    void Reset() { m_part.reset(); }

private:
    static std::unique_ptr<Part> Copy(const Rare& other) {
        return other.m_part ? std::make_unique<Part>(*other.m_part) : nullptr;
    }

    std::unique_ptr<Part> m_part;
};
