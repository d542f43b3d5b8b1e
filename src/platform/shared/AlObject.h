/*
 * Lets an OpenAL name live and die with a C++ object: the template keeps the id and the move
 * rules, while a traits struct supplies the calls that generate and delete that kind of name. Zero
 * means empty throughout, so a default-made or moved-from object deletes nothing.
 */
#pragma once
// Move-only owner of one OpenAL buffer or source name, freed while the context is current.

#include <AL/al.h>

#include <utility>

namespace desktop {

template <class Traits>
class AlObject {
public:
    AlObject() = default;
    static AlObject Make() {
        AlObject o;
        Traits::Create(o.id_);
        return o;
    }
    ~AlObject() { Reset(); }
    AlObject(AlObject&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    // Deletes the name held so far before taking the other's; without the self check, a self-move
    // would delete the name it is meant to keep.
    AlObject& operator=(AlObject&& other) noexcept {
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    AlObject(const AlObject&) = delete;
    AlObject& operator=(const AlObject&) = delete;

    ALuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_ != 0) Traits::Destroy(id_);
        id_ = 0;
    }

private:
    ALuint id_ = 0;
};

struct AlBufferTraits {
    static void Create(ALuint& id) { alGenBuffers(1, &id); }
    static void Destroy(ALuint id) { alDeleteBuffers(1, &id); }
};
struct AlSourceTraits {
    static void Create(ALuint& id) { alGenSources(1, &id); }
    static void Destroy(ALuint id) {
        alSourceStop(id);
        alDeleteSources(1, &id);
    }
};

using AlBuffer = AlObject<AlBufferTraits>;
using AlSource = AlObject<AlSourceTraits>;

}  // namespace desktop
