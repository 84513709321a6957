// A web server with an address for each way in which a request can go well or badly.
#pragma once

#include <atomic>

#include <openssl/x509v3.h>

#include "support/loopback_server.h"

namespace support {

// Each route stands for one outcome, and a test picks it by the path it gives to Url(). Handlers
// that block do so on m_Released, which the destructor sets before the members go.
class SampleServer {
public:
    explicit SampleServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : m_Server([this](httplib::Server& routes) { AddRoutes(routes); }, std::move(server)) {}
    ~SampleServer() { Release(); }

    std::string Url(const std::string& path) const { return m_Server.Url(path); }

    // Lets "/silent" answer, and "/halves" send its second half.
    void Release() {
        // The store comes first because wait(false) looks at the value again on waking and would
        // go back to sleep on false. The flag stays true, so later requests don't block either.
        m_Released = true;
        m_Released.notify_all();
    }

private:
    void AddRoutes(httplib::Server& routes) {
        using namespace std::string_literals;
        using httplib::DataSink, httplib::Request, httplib::Response;

        // The s suffix keeps the zero byte, so the body is six bytes long; a plain literal read as
        // a C string would end after "hel".
        routes.Get("/hello", Reply("hel\0lo"s));
        routes.Get("/missing", Reply("no such level", 404));
        routes.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        // It leads back to itself, so a client that follows redirects gets out only by a limit of
        // its own.
        routes.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
        routes.Get("/silent", [this](const Request&, Response&) { m_Released.wait(false); });
        // A PUT with X-Player "7" and the body "hi" comes back as "PUT 7 hi".
        const auto echo = [](const Request& in, Response& out) {
            out.set_content(in.method + " " + in.get_header_value("X-Player") + " " + in.body, "text/plain");
        };
        routes.Post("/echo", echo).Put("/echo", echo);
        routes.Get("/halves", [this](const Request&, Response& out) {
            // Ten bytes are promised and five given per call, so httplib calls again with offset
            // 5, and that call waits for Release().
            out.set_content_provider(10, "text/plain", [this](size_t offset, size_t, DataSink& sink) {
                if (offset > 0) m_Released.wait(false);
                return sink.write("12345", 5);
            });
        });
        routes.Get("/cut", [](const Request&, Response& out) {
            out.set_content_provider(10, "text/plain", [](size_t offset, size_t, DataSink& sink) {
                // The second call, at offset 5, returns false, which makes httplib drop the
                // connection with half of the promised body sent.
                return offset == 0 && sink.write("12345", 5);
            });
        });
        routes.Get("/endless", [](const Request&, Response& out) {
            // Chunked, so no length is announced; the sink is not told that the body is done, and
            // it goes on until a write fails.
            out.set_chunked_content_provider("text/plain", [](size_t, DataSink& sink) { return sink.write("123", 3); });
        });
    }

    // Declared before m_Server, so that it exists before a route can read it and outlasts the
    // server.
    std::atomic<bool> m_Released = false;
    LoopbackServer m_Server;
};

// Right in every way, its address included, except that nobody vouches for it.
inline std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // This points into the certificate, which keeps ownership, so the entry added next changes the
    // certificate itself.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key that signs is the certificate's own: that
    // makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields above, so it has to come after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace support
