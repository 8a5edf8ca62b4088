; Sets PORTB and spins; a short table at the top of program memory and EEPROM data.
; EEPROM orgs stay at even offsets: gpasm puts DE data at byte address 0x4200 + offset,
; and an odd one would split a word into one-byte records.
        list    p=16F84A
        include "p16f84a.inc"
        __CONFIG _CP_OFF & _WDT_OFF & _PWRTE_ON & _XT_OSC
        __IDLOCS 0x1234
        org     0
        bsf     STATUS, RP0
        clrf    TRISB
        bcf     STATUS, RP0
        movlw   0x55
        movwf   PORTB
        goto    $
        org     0x3FC
        retlw   0x41
        retlw   0x7F
        retlw   0x00
        retlw   0xFF
        org     0x2100
        de      0x00, 0x01, "Hi", 0xFF
        org     0x213E
        de      0xA5, 0x5A
        end
