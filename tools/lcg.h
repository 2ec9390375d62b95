#pragma once

#include <QtGlobal>

// A small generator of our own, so the stones come out the same everywhere.
class Lcg
{
public:
    explicit Lcg(quint32 seed) : m_state(seed * 2654435761u + 12345u) {}
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 24);
    }

private:
    quint32 m_state;
};
