/*
 * Delivers one message over SMTP with libcurl and turns a rejected certificate into an exception
 * carrying what the server showed. SendSmtp checks the addresses before it connects, sets up one
 * handle and blocks in curl_easy_perform, while libcurl calls ReadMessage for the message and
 * StopWhenCancelled for progress. Both callbacks reach the caller's job through raw pointers, so
 * the job must stay alive and its message unchanged until SendSmtp returns. When the certificate
 * check fails, a second connection without a login fetches the certificate for its fingerprint and
 * key.
 */
#include "mail/smtp_transport.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "base/message_language.h"

namespace lumeira {

std::string NoTlsMessage() {
  return Say(
      "O servidor não oferece conexão segura (STARTTLS nem porta 465): o login não foi enviado",
      "The server offers no secure connection (neither STARTTLS nor port 465): the login was not "
      "sent",
      "El servidor no ofrece conexión segura (ni STARTTLS ni puerto 465): el inicio de sesión no "
      "fue enviado");
}

std::string CancelledMessage() {
  return Say("Envio cancelado", "Sending cancelled", "Envío cancelado");
}

namespace {

// A nonzero result makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK. libcurl calls
// this about once a second even when no data moves, so a stalled send can be cancelled too.
int StopWhenCancelled(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancel = static_cast<const std::atomic<bool>*>(userData);
  return cancel != nullptr && cancel->load() ? 1 : 0;
}

// The reading position of one transfer, handed to ReadMessage on each call. Started limits
// OnSending to one call, however many blocks libcurl asks for.
struct Upload {
  const std::string* Message = nullptr;
  std::size_t Offset = 0;
  const std::function<void()>* OnSending = nullptr;
  bool Started = false;
};

std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* userData) {
  auto* upload = static_cast<Upload*>(userData);
  if (!upload->Started) {
    upload->Started = true;
    // Nothing may unwind through libcurl: a failing callback aborts the transfer.
    try {
      if (*upload->OnSending) (*upload->OnSending)();
    } catch (...) {
      return CURL_READFUNC_ABORT;
    }
  }
  const std::size_t room = size * count;
  const std::size_t left = upload->Message->size() - upload->Offset;
  // The last block is usually shorter than the buffer: 100000 bytes read through a 65536-byte
  // buffer go out as 65536 and 34464, and a further call would return 0, which libcurl takes as
  // the end of the data.
  const std::size_t n = std::min(room, left);
  std::memcpy(buffer, upload->Message->data() + upload->Offset, n);
  upload->Offset += n;
  return n;
}

// Leaves out '/', '@', '?' and ':', which could change the meaning of the URL SendSmtp builds from
// the host. The parameter is unsigned because std::isalnum is undefined for negative values.
bool IsHostChar(unsigned char c) {
  return std::isalnum(c) || c == '.' || c == '-' || c == '_';
}

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

struct EasyDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::string Bracketed(const std::string& address) {
  return "<" + address + ">";
}

struct BioDeleter {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct X509Deleter {
  void operator()(X509* certificate) const { X509_free(certificate); }
};

// The fingerprint and the pinned key of a certificate in PEM form; empty when
// it cannot be read.
ServerCertificate CertificateFromPem(const std::string& pem) {
  // The BIO reads straight from the string's memory without copying it, so `pem` has to outlive
  // it.
  std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio) return {};
  std::unique_ptr<X509, X509Deleter> certificate(
      PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
  if (!certificate) return {};
  ServerCertificate facts;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (X509_digest(certificate.get(), EVP_sha256(), digest, &length) != 1) return {};
  static const char kHex[] = "0123456789ABCDEF";
  for (unsigned int i = 0; i < length; ++i) {
    if (i > 0) facts.Fingerprint += ':';
    // High half first: the byte 0xAB gives "AB". With colons between them, the 32 bytes of a
    // SHA-256 make 95 characters.
    facts.Fingerprint += kHex[digest[i] >> 4];
    facts.Fingerprint += kHex[digest[i] & 0xF];
  }
  // The key as libcurl pins it: SHA-256 of the DER SubjectPublicKeyInfo.
  const int keyLength = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate.get()), nullptr);
  if (keyLength <= 0) return {};
  std::string key(static_cast<std::size_t>(keyLength), '\0');
  // The call with null only measured the key. The next one writes it and moves `out` past its end,
  // so it gets a pointer of its own, not the string's.
  auto* out = reinterpret_cast<unsigned char*>(key.data());
  i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate.get()), &out);
  if (EVP_Digest(key.data(), key.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
  // Four characters for each group of three bytes, the last one padded, plus the closing zero that
  // EVP_EncodeBlock writes. A 32-byte digest gives 11 groups, so 44 characters, the length
  // TrustServerKey requires.
  unsigned char base64[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
  EVP_EncodeBlock(base64, digest, static_cast<int>(length));
  facts.Key = "sha256//" + std::string(reinterpret_cast<const char*>(base64));
  return facts;
}

// Connects once more, without checking the certificate and without logging
// in (no login is given, so nothing is sent but the greeting's answer and
// STARTTLS), only to see which certificate the server shows.
ServerCertificate ShownCertificate(const SmtpJob& job, const std::string& url) {
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) return {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  // With the checks on, this connection would end in the same refusal as the one before it, with
  // no certificate to show.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
  curl_easy_setopt(c, CURLOPT_CERTINFO, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, job.ConnectTimeoutSeconds);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, job.Cancel);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  if (curl_easy_perform(c) != CURLE_OK) return {};
  curl_certinfo* info = nullptr;
  if (curl_easy_getinfo(c, CURLINFO_CERTINFO, &info) != CURLE_OK || info == nullptr ||
      info->num_of_certs < 1) {
    return {};
  }
  // The first entry is the server's own certificate; those of its issuers follow. Each field is
  // "name:value", and "Cert:" carries the PEM text. The list belongs to the handle, so the text is
  // copied out.
  for (curl_slist* field = info->certinfo[0]; field != nullptr; field = field->next) {
    const std::string_view text = field->data;
    if (text.starts_with("Cert:")) return CertificateFromPem(std::string(text.substr(5)));
  }
  return {};
}

}  // namespace

std::string ServerTrustName(const SmtpServer& server) {
  return server.Host + ":" + std::to_string(server.Port);
}

SmtpServer ParseSmtpServer(const std::string& text) {
  SmtpServer server;
  std::string field = text;
  if (field.starts_with("smtps://")) {
    field.erase(0, 8);
    server.ImplicitTls = true;
    server.Port = kImplicitTlsPort;
  } else if (field.starts_with("smtp://")) {
    field.erase(0, 7);
  }
  std::string host = field;
  // Trailing digits after the last colon are a port.
  const auto colon = field.rfind(':');
  // At most five digits keep std::stoi within range. A port that fails these tests stays in `host`
  // with its colon, which the character check below refuses: "host:70000" throws and does not fall
  // back to port 25.
  if (colon != std::string::npos && colon + 1 < field.size() && field.find(':') == colon &&
      std::all_of(field.begin() + colon + 1, field.end(),
                  [](unsigned char c) { return std::isdigit(c); }) &&
      field.size() - colon - 1 <= 5) {
    const int port = std::stoi(field.substr(colon + 1));
    if (port >= 1 && port <= 65535) {
      server.Port = port;
      server.ImplicitTls = server.ImplicitTls || port == kImplicitTlsPort;
      host = field.substr(0, colon);
    }
  }
  if (host.empty() ||
      !std::all_of(host.begin(), host.end(), [](unsigned char c) { return IsHostChar(c); })) {
    throw SmtpError(Say("Nome de servidor SMTP inválido: {1}", "SMTP server name not valid: {1}",
                        "Nombre de servidor SMTP no válido: {1}", {text}));
  }
  server.Host = host;
  return server;
}

void SendSmtp(const SmtpJob& job) {
  // A local static is initialised once even when several threads get here together, and libcurl's
  // global setup is done before the first handle is made.
  static CurlGlobal global;
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) {
    throw SmtpError(Say("Não foi possível iniciar o cliente SMTP", "Cannot start the SMTP client",
                        "No se puede iniciar el cliente SMTP"));
  }
  CURL* c = curl.get();

  // Addresses go between angle brackets into the SMTP envelope commands, where a line break or
  // bracket inside one could end it early and start another command.
  for (const std::string& address : job.Recipients) {
    if (address.find_first_of("\r\n<>") != std::string::npos) {
      throw SmtpError(Say("Endereço de destinatário inválido: {1}",
                          "Recipient address not valid: {1}",
                          "Dirección de destinatario no válida: {1}", {address}));
    }
  }
  if (job.EnvelopeFrom.find_first_of("\r\n<>") != std::string::npos) {
    throw SmtpError(Say("Endereço de remetente inválido: {1}", "Sender address not valid: {1}",
                        "Dirección de remitente no válida: {1}", {job.EnvelopeFrom}));
  }

  std::unique_ptr<curl_slist, ListDeleter> recipients;
  for (const std::string& address : job.Recipients) {
    // On failure curl_slist_append returns null and leaves the old list alone, still owned by
    // `recipients`. Ownership is released only after success, because reset() on its own would
    // free the very nodes that `grown` points to.
    curl_slist* grown = curl_slist_append(recipients.get(), Bracketed(address).c_str());
    if (!grown) {
      throw SmtpError(Say("Memória insuficiente", "Out of memory", "Memoria insuficiente"));
    }
    recipients.release();
    recipients.reset(grown);
  }

  const std::string url = (job.Server.ImplicitTls ? "smtps://" : "smtp://") + job.Server.Host +
                          ":" + std::to_string(job.Server.Port);
  const std::string from = Bracketed(job.EnvelopeFrom);
  Upload upload{&job.Message, 0, &job.OnSending, false};
  char errorText[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(c, CURLOPT_USERNAME, job.Login.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, job.Password.c_str());
  curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
  // TLS before the login: a server that does not offer STARTTLS is left before
  // anything is sent, unless the reader allowed a login in clear.
  curl_easy_setopt(c, CURLOPT_USE_SSL,
                   static_cast<long>(job.AllowClearLogin ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  if (!job.CaFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, job.CaFile.c_str());
  if (!job.TrustedKey.empty()) {
    // The reader trusted this one key for this server: it alone is accepted,
    // whoever signed the certificate and whatever name it bears.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(c, CURLOPT_PINNEDPUBLICKEY, job.TrustedKey.c_str());
  }
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  // libcurl keeps a pointer to this list, as it does to `upload` below, and copies neither. Both
  // must stay alive until curl_easy_perform has returned.
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadMessage);
  curl_easy_setopt(c, CURLOPT_READDATA, &upload);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(job.Message.size()));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, job.ConnectTimeoutSeconds);
  // Less than one byte a second for StallTimeoutSeconds ends the send. No limit is set on the
  // total time, so a slow upload that keeps moving may finish.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, job.StallTimeoutSeconds);
  // Without this libcurl may use signals for its timeouts, which does not go with sending on a
  // worker thread.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, job.Cancel);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

  const CURLcode result = curl_easy_perform(c);
  // The flag is checked as well because ReadMessage ends with the same code when OnSending throws.
  // That case is no cancel and goes on to the general error below.
  if (result == CURLE_ABORTED_BY_CALLBACK && job.Cancel != nullptr && job.Cancel->load()) {
    throw SmtpCancelled(CancelledMessage());
  }
  if (result == CURLE_USE_SSL_FAILED) throw SmtpError(NoTlsMessage());
  if (result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_PINNEDPUBKEYNOTMATCH) {
    // The failed transfer left no certificate to show, so it is fetched anew. If that yields no
    // key, the reader could not be offered anything to trust, and the plain error below is thrown.
    ServerCertificate shown = ShownCertificate(job, url);
    if (!shown.Key.empty()) {
      const std::string what =
          result == CURLE_SSL_PINNEDPUBKEYNOTMATCH
              ? Say("O certificado do servidor não é mais o que você aceitou para ele",
                    "The server's certificate is no longer the one you trusted for it",
                    "El certificado del servidor ya no es el que usted aceptó para él")
              : Say("Nenhuma autoridade conhecida por este computador garante o certificado do "
                    "servidor",
                    "No authority known to this computer vouches for the server's certificate",
                    "Ninguna autoridad conocida por este equipo garantiza el certificado del "
                    "servidor");
      throw SmtpUntrustedCertificate(what + " (" + ServerTrustName(job.Server) + ")",
                                     ServerTrustName(job.Server), std::move(shown));
    }
  }
  if (result != CURLE_OK) {
    std::string message = curl_easy_strerror(result);
    if (errorText[0] != '\0' && message != errorText) message += ": " + std::string(errorText);
    long reply = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    // SMTP replies from 400 up are refusals: 550 adds " (550)" to the message, while 250, or 0
    // when no reply came, adds nothing.
    if (reply >= 400) message += " (" + std::to_string(reply) + ")";
    throw SmtpError(message);
  }
}

}  // namespace lumeira
