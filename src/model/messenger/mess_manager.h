#pragma once

#include "model/messenger/ks_message.h"
#include "platform/scene/component.h"

// The messenger: who wrote to me, the open conversation, the blacklist and paid translation.
// It exists only while its module is on, so callers test `instance` first.
class MessManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Etat { Rien, ZeroMess, UnMess, Bloque, BlacklisteParMoi, Isole, BlacklisteParLautre };

    // The values of Player::NbMess that are no count. Any other negative one is the matches still to play together.
    static constexpr int noMessenger = -996;
    static constexpr int messengerOff = -997;
    static constexpr int blacklistedByMe = -998;
    static constexpr int blacklistedByHim = -999;

    // How a translation can fail.
    static constexpr int translationUnreachable = 37;
    static constexpr int translationUnreadable = 38;
    static constexpr int translationDeclined = 39;

    static inline QPointer<MessManager> instance;

    // Each carries 0 or an error code.
    Event<int> OnListExpediteursReceived;
    Event<int> OnMessageDeleted;
    Event<int> OnJoueurBloqued;
    Event<int> OnMessagerieBloqued;
    Event<int> OnListMessagesReceived;
    Event<int> OnMessageSent;
    Event<int> OnMessagesAmisGetted;
    Event<int> OnTradReceived;

    PlayerList listExpediteurs;

    // The open conversation. The partner's Facebook id serves only while he has no code.
    PlayerPtr interlocuteur;
    QString interlocodejoueur;
    QString interloidfb;
    bool boucleListeMessage = false;
    // Received and not yet shown; the chat screen empties it.
    QList<KSMessagePtr> listMessages;
    int NbNouveauxMessages = 0;

    // The translations used so far, as the server counts them.
    int NbTrads = 0;

    // Makes the one messenger unless it exists. It takes its quota from the settings, so they must be loaded.
    static void Create();

    static Etat GetEtat(const PlayerPtr& player);
    static Etat GetEtat(const PreDefiPtr& entry);
    static int GetNbMess(const PlayerPtr& player);
    static int GetNbMess(const DefiPtr& defi);
    static int GetNbMess(const PreDefiPtr& entry);
    static int GetNbPartiesRestantesAvantMess(const PlayerPtr& player);
    static int GetNbPartiesRestantesAvantMess(const DefiPtr& defi);
    static int GetNbPartiesRestantesAvantMess(const PreDefiPtr& entry);
    // Whether my own messenger is on.
    static bool isEnabled();
    static int NbMessagesNonLus();
    static void setNbMessagesNonLus(int count);

    void GetListExpediteurs();
    void EffacerMessage(const PlayerPtr& player);
    void GetNbMessagesAmisFB();

    void GetListMessages(const PlayerPtr& player);
    void GetListMessages(const QString& playerCode);
    void MajListMessages();
    void StopListMessages();
    // False when there is nothing to send or nobody to send it to.
    bool EnvoyerMessage(const QString& text);

    void BloquerJoueurMessagerie(const PlayerPtr& player, bool block);
    void DebloquerJoueurMessagerie(const PlayerPtr& player) { BloquerJoueurMessagerie(player, false); }
    void BloquerJoueurJeu(const PlayerPtr& player);
    void BloquerMessagerie(bool off);

    // -1 while not set, else 0 or 1.
    int IsMessagesAutorized() const { return _messagesAutorized; }
    int AutoriseMessages(bool allowed);
    void ClearAutoriseMessages();

    // For the parsers.
    void AddExpediteur(const PlayerPtr& player);
    void AddMessage(const KSMessagePtr& message) { listMessages.append(message); }
    void SetNbNouveauxMessages(int count) { NbNouveauxMessages = count; }
    void SetInterlocuteurCode(const QString& code);

    // Translation: mess_manager_translation.cpp.
    void InitStatusTrad();
    // The price of the next translation.
    int GetPrixTrad() const;
    void RequestTraduction(const KSMessagePtr& message, const QString& target);
    QString GetTraduction(const KSMessagePtr& message, const QString& target) const;
    void RequestGoogleTrad(const KSMessagePtr& message, const QString& target);
    void DispatchOnTradReceived(int code) const { OnTradReceived.raise(code); }

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    void onMessageDeleted(int code);
    void onJoueurBloqued(int code);
    void onProfilReceived(int code);

    bool isPastQuota() const { return _quotaTrad > 0 && NbTrads >= _quotaTrad; }
    Action declineTrad();
    void askTradPrice(const KSMessagePtr& message, const QString& target);
    void AchatTrad(const KSMessagePtr& message, const QString& target);
    Routine receiveResponseGoogle(KSMessagePtr message, QString target);

    PlayerPtr _playerToDelete;
    PlayerPtr _playerToBlacklist;
    PlayerPtr _playerToDeBlacklist;
    // Whether I asked for my messenger to be off, while that request is pending, and its post.
    std::optional<bool> _pendingSwitchOff;
    int _switchPost = 0;
    int _messagesAutorized = -1;
    int _quotaTrad = 0;
    // 1 once I have accepted to pay.
    int _statusTrad = 0;
};
