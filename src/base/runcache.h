// A value read once per run (an option, or what is worked out from options)
// and kept until the owning module's test-only reset bumps its generation
// counter.
#ifndef BASE_RUNCACHE_H
#define BASE_RUNCACHE_H

template <class T, int *Generation>
class GenerationCached
{
public:
    // `read` is called on first use and again after each reset.
    template <class Read>
    T &get(Read read)
    {
        if (m_gen != *Generation)
        {
            m_value = read();
            m_gen = *Generation;
        }
        return m_value;
    }

private:
    T m_value = T();
    int m_gen = -1;
};

#endif
