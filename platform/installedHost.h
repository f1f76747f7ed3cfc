#pragma once
// The one installed implementation of a host interface: a lower floor calls through it, a higher
// floor installs the real one. Until then an inert host (the interface's own do-nothing methods)
// stands in, so the caller never meets a null.
template <class Host> class InstalledHost {
  public:
    Host& get() { return *host_; }
    // Installs a host (nullptr puts the inert one back); returns the previous one, nullptr for
    // the inert one.
    Host* install(Host* host) {
        Host* previous = host_ == &inert_ ? nullptr : host_;
        host_ = host ? host : &inert_;
        return previous;
    }

  private:
    Host inert_;
    Host* host_ = &inert_;
};
